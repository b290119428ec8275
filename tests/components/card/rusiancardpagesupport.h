#pragma once
// Shared steps of the Russian card page tests: an entry of the card wizard by its key, the card
// as the study file stores it, a page shown through the tree, a group found by its title, and
// a study saved to and loaded from a file.
#include "components/card/rusiancardwizard.h"
#include "components/card/russiangroupbox.h"
#include "geometry/geometry.h"
#include "studies/rusiancarddata.h"
#include "studies/study.h"
#include "studies/studyfilewriter.h"
#include "studies/studypatientchunks.h"
#include "support/testutil.h"

#include <QByteArray>
#include <QString>
#include <QTreeWidget>
#include <QWidget>

#include <memory>
#include <vector>

#include <gtest/gtest.h>

namespace RusianCardPagesTest {

inline int E(const char* key)
{
    const int entry = Mivo::Components::RusianCardWizard::EntryIndex(key);
    EXPECT_GE(entry, 0) << key;
    return entry;
}

inline QByteArray Serialised(Mivo::Studies::RusianCardData& card)
{
    Mivo::Studies::StudyFileWriter out;
    out.OpenInMemory();
    EXPECT_TRUE(Mivo::Studies::PatientChunks::WriteRusianData(out, card));
    const std::vector<uint8_t>& data = out.Data();
    return QByteArray(reinterpret_cast<const char*>(data.data()), static_cast<int>(data.size()));
}

// Shows the page of key through the tree, as the user does.
inline QWidget* Show(Mivo::Components::RusianCardWizard& wizard, const char* key)
{
    wizard.Tree()->setCurrentItem(wizard.EntryItem(E(key)));
    EXPECT_EQ(wizard.CurrentPage(), wizard.EntryPage(E(key))) << key;
    return wizard.CurrentPage();
}

inline Mivo::Components::RussianGroupBox* Group(QWidget* page, const char* title)
{
    for (Mivo::Components::RussianGroupBox* box : page->findChildren<Mivo::Components::RussianGroupBox*>())
        if (box->title() == QString::fromUtf8(title))
            return box;
    ADD_FAILURE() << "no group " << title;
    return nullptr;
}

inline bool LoadInto(Mivo::Studies::Study& study, const QString& path)
{
    study.fileName = path.toStdWString();
    study.currentGeometry = study.MakeScene();
    study.currentGeometry->AddObserver(&study);
    study.firstGeometryPending = 1;
    const bool ok = study.LoadStudyFile(false);
    if (ok && study.firstGeometryPending)
        study.geometries.push_back(study.currentGeometry);
    return ok;
}

inline QByteArray SaveStudy(Mivo::Studies::Study& study, const QString& path)
{
    study.SetSaveFile(path.toStdWString(), nullptr, false);
    EXPECT_TRUE(study.Save());
    return TestUtil::ReadAll(path);
}

} // namespace RusianCardPagesTest
