#pragma once

// The stand-in catalogue libraries beside the program, found from the test executable
// (tests/ and src/ of one build folder), loaded as the program loads them.

#include "arches/wirecatalog.h"
#include "brackets/bracketcatalog.h"
#include "brackets/motioncatalog.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QString>

namespace ApplianceCatalogs {

inline QString Folder()
{
    return QDir(QCoreApplication::applicationDirPath() + QStringLiteral("/../src")).absolutePath();
}

inline QString BracketLibraryPath()
{
    return Folder() + QStringLiteral("/libvelundabrackets.so");
}

// True when all three libraries loaded.
inline bool Load()
{
    const QString folder = Folder();
    if (!QFileInfo::exists(BracketLibraryPath()))
        return false;
    return Mivo::Brackets::LoadBracketCatalog(folder) && Mivo::Arches::LoadWireCatalog(folder) &&
           Mivo::Brackets::LoadMotionCatalog(folder);
}

} // namespace ApplianceCatalogs
