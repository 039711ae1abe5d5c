#pragma once

#include <QString>

// Where the product lives on the web: its site, which also publishes the
// version text of the latest release, and the address its makers read mail at.
namespace ProductSite {

inline QString host()
{
    return QStringLiteral("www.reefnote.org");
}

inline QString webAddress()
{
    return QStringLiteral("http://") + host();
}

// The published version file, unless the settings name another ("VERSIONURL").
inline QString versionFileAddress()
{
    return webAddress() + QStringLiteral("/lastver.dat");
}

inline QString mailAddress()
{
    return QStringLiteral("reefnote@reefnote.org");
}

} // namespace ProductSite
