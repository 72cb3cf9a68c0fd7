#pragma once

#include "tags/completion_vocabulary.h"

#include <QObject>

class Workspace;

// Completion in every page the workspace's windows make, from the vocabulary among the
// resources, read once. The list opens by itself while "Completa tag e attributi" is ticked,
// read at each key, so ticking it applies to every open page at once.
class PageCompletions : public QObject {
public:
    PageCompletions(Workspace &workspace, QObject *parent);

private:
    CompletionVocabulary m_vocabulary;
};
