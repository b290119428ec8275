// The frame the interview wizards share: the navigation buttons step over the items and the
// topics of the tree, and a page switch stores the page shown into the record before the next
// page is built from it; closing stores the page shown and leaves the page area empty.
#include "components/interview/topictreewizard.h"

#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>
#include <QTreeWidget>
#include <QTreeWidgetItem>
#include <QVBoxLayout>

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace {

using Mivo::Components::TopicTreeWizard;

// A wizard over a record of three texts: topic 0 is the overview with all three fields, the
// topics 1 to 3 show one field each. Topic 1 has two sub-items, so the topic steps skip them.
class TopicTreeWizardTestWizard : public TopicTreeWizard
{
public:
    explicit TopicTreeWizardTestWizard(std::vector<std::string>& record)
        : TopicTreeWizard(nullptr, false), record(record)
    {
        Frame frame;
        frame.size = QSize(800, 600);
        frame.acceptText = QStringLiteral("Accept");
        frame.cancelText = QStringLiteral("Cancel");
        BuildFrame(frame);
        auto* overview = new QTreeWidgetItem(QStringList(QStringLiteral("Overview")));
        tree->addTopLevelItem(overview);
        navigationItems.push_back(overview);
        for (int topic = 1; topic <= 3; ++topic) {
            auto* item = new QTreeWidgetItem(QStringList(QStringLiteral("Topic %1").arg(topic)));
            tree->addTopLevelItem(item);
            navigationItems.push_back(item);
            if (topic == 1)
                for (const char* text : {"Sub a", "Sub b"})
                    navigationItems.push_back(
                        new QTreeWidgetItem(item, QStringList(QString::fromLatin1(text))));
        }
        tree->setCurrentItem(navigationItems.front());
        connect(tree, &QTreeWidget::currentItemChanged, this, &TopicTreeWizard::myItemChanged);
        QWidget* page = BuildTopicPage(0, scrollArea);
        scrollArea->setWidget(page);
        shownPage = page;
        shownIndex = 0;
    }

    QPushButton* Button(const QString& name) const
    {
        const QList<QPushButton*> row = {prevTopicButton, prevItemButton, nextItemButton, nextTopicButton};
        const QStringList names = {"prevTopic", "prevItem", "nextItem", "nextTopic"};
        return row[names.indexOf(name)];
    }
    const std::vector<QTreeWidgetItem*>& Items() const { return navigationItems; }
    // The field of a topic on the page shown, or null.
    QLineEdit* Field(int topic) const
    {
        return shownPage ? shownPage->findChild<QLineEdit*>(QStringLiteral("field%1").arg(topic)) : nullptr;
    }

    std::vector<int> saved;
    int recolourings = 0;

protected:
    // The sub-items share the page of their topic.
    static int TopicOf(int index) { return index <= 1 ? index : index <= 3 ? 1 : index - 2; }

    QWidget* BuildTopicPage(int index, QWidget* parent) override
    {
        auto* page = new QWidget(parent);
        auto* layout = new QVBoxLayout(page);
        for (int topic = 1; topic <= 3; ++topic)
            if (index == 0 || TopicOf(index) == topic) {
                auto* field = new QLineEdit(QString::fromStdString(record[size_t(topic - 1)]), page);
                field->setObjectName(QStringLiteral("field%1").arg(topic));
                layout->addWidget(field);
            }
        return page;
    }

    void SaveTopicPage(int index) override
    {
        saved.push_back(index);
        for (int topic = 1; topic <= 3; ++topic)
            if (QLineEdit* field = Field(topic))
                record[size_t(topic - 1)] = field->text().toStdString();
    }

    void UpdateItemColors() override { ++recolourings; }

private:
    std::vector<std::string>& record;
};

TEST(TopicTreeWizard, NavigationStepsOverItemsAndTopicsAndStopsAtTheEnds)
{
    std::vector<std::string> record(3);
    TopicTreeWizardTestWizard wizard(record);
    const auto& items = wizard.Items(); // overview, topic 1, sub a, sub b, topic 2, topic 3
    QTreeWidget* tree = wizard.Tree();
    const struct
    {
        const char* button;
        int expected;
    } steps[] = {
        {"prevItem", 0},  {"prevTopic", 0}, {"nextItem", 1},  {"nextItem", 2},  {"nextTopic", 4},
        {"nextTopic", 5}, {"nextTopic", 5}, {"nextItem", 5},  {"prevItem", 4},  {"prevItem", 3},
        {"prevTopic", 1}, {"prevTopic", 0}, {"nextTopic", 1}, {"nextTopic", 4},
    };
    int position = 0;
    for (const auto& step : steps) {
        wizard.Button(QString::fromLatin1(step.button))->click();
        EXPECT_EQ(tree->currentItem(), items[size_t(step.expected)])
            << step.button << " from item " << position;
        position = step.expected;
    }
}

TEST(TopicTreeWizard, PageSwitchesStoreThePageShownAndBuildTheNextFromTheRecord)
{
    std::vector<std::string> record = {"one", "two", "three"};
    TopicTreeWizardTestWizard wizard(record);
    const auto& items = wizard.Items();
    ASSERT_NE(wizard.Field(1), nullptr);
    ASSERT_NE(wizard.Field(3), nullptr);

    // Typed on the overview, stored when the tree moves on: every topic of the overview.
    wizard.Field(2)->clear();
    QTest::keyClicks(wizard.Field(2), "typed");
    wizard.Tree()->setCurrentItem(items[4]);
    EXPECT_EQ(record, (std::vector<std::string>{"one", "typed", "three"}));
    EXPECT_EQ(wizard.saved, std::vector<int>{0});
    EXPECT_EQ(wizard.Field(1), nullptr);
    ASSERT_NE(wizard.Field(2), nullptr);
    EXPECT_EQ(wizard.Field(2)->text(), QStringLiteral("typed"));
    EXPECT_EQ(wizard.recolourings, 1);

    // A sub-item's page is stored under its own index.
    QTest::keyClicks(wizard.Field(2), "!");
    wizard.myItemClicked(items[3], 0);
    EXPECT_EQ(record[1], "typed!");
    ASSERT_NE(wizard.Field(1), nullptr);
    QTest::keyClicks(wizard.Field(1), "+");

    // Cancel stores the page shown and leaves the area empty; nothing switches after that.
    for (QPushButton* button : wizard.findChildren<QPushButton*>())
        if (button->text() == QStringLiteral("Cancel"))
            button->click();
    EXPECT_EQ(wizard.result(), QDialog::Rejected);
    EXPECT_EQ(record, (std::vector<std::string>{"one+", "typed!", "three"}));
    EXPECT_EQ(wizard.saved, (std::vector<int>{0, 4, 3}));
    EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
    wizard.Tree()->setCurrentItem(items[5]);
    EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
    EXPECT_EQ(wizard.saved.size(), 3u);
}

TEST(TopicTreeWizard, AnItemOutsideTheNavigationShowsNoPage)
{
    std::vector<std::string> record = {"one", "two", "three"};
    TopicTreeWizardTestWizard wizard(record);
    QTreeWidgetItem foreign(QStringList(QStringLiteral("elsewhere")));
    wizard.myItemClicked(&foreign, 0);
    EXPECT_EQ(wizard.ScrollArea()->widget(), nullptr);
    EXPECT_EQ(wizard.saved, std::vector<int>{0});
    // Accept still closes the dialog without a page to store.
    wizard.ValidateAndAccept();
    EXPECT_EQ(wizard.result(), QDialog::Accepted);
    EXPECT_EQ(wizard.saved, std::vector<int>{0});
}

} // namespace
