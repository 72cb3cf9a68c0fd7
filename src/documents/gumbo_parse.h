#pragma once

#include "documents/block_pool.h"

#include <gumbo.h>

#include <QByteArray>

// A Gumbo parse whose tree goes with its pool, all at once (Gumbo's own destroy recurses down the
// tree). No parse error is kept: the parser would copy its stack of open elements for each.
class GumboParse {
public:
    explicit GumboParse(const QByteArray &bytes)
    {
        GumboOptions options = kGumboDefaultOptions;
        options.max_errors = 0;
        options.userdata = &m_pool;
        options.allocator = [](void *pool, size_t size) { return static_cast<BlockPool *>(pool)->allocate(size); };
        options.deallocator = [](void *pool, void *block) { static_cast<BlockPool *>(pool)->release(block); };
        m_output = gumbo_parse_with_options(&options, bytes.constData(), static_cast<size_t>(bytes.size()));
    }
    GumboParse(const GumboParse &) = delete;
    GumboParse &operator=(const GumboParse &) = delete;
    const GumboOutput *output() const { return m_output; }

private:
    BlockPool m_pool;
    GumboOutput *m_output = nullptr;
};
