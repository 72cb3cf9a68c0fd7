#pragma once

#include <QString>

// The maker's two web sites, as the about box links to them. Every address is plain http.
inline const QString kMakerSiteHost = QStringLiteral("www.pelmu.example");
inline const QString kSecondSiteHost = QStringLiteral("www.pelmu-net.example");

// An address on the maker's main site; `path` starts with "/".
inline QString makerSiteAddress(const QString &path)
{
    return QStringLiteral("http://") + kMakerSiteHost + path;
}

inline QString secondSiteHomeAddress()
{
    return QStringLiteral("http://") + kSecondSiteHost + QStringLiteral("/");
}
