/*
 * Tests the tree model on a small fixed tree: structure and roles, check states passed up and
 * down, selection, search, visible rows and removal. The fixture installs a message handler that
 * turns Qt warnings into test failures, and a QAbstractItemModelTester that reports broken model
 * signals as such warnings. Together they make each test also check the signal protocol, beyond
 * its own expectations. Tests reach items through the fixture's raw pointers and turn them into
 * indexes with GetModelIndex.
 */
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZBase_TreeViewModelTestView.hxx>

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <stdexcept>

using velto::UZBase_TreeViewModel;
using velto::UZBase_TreeViewModelItem;
typedef UZBase_TreeViewModelTestItem Item;

namespace {

// Global because qInstallMessageHandler takes a plain function pointer, which cannot carry the
// fixture.
int THE_UZBase_TreeViewModelTest_Warnings = 0;

// Lets debug and info messages pass unseen and fails the test on anything graver, with the message
// as the failure text.
void UZBase_TreeViewModelTest_Handler (QtMsgType theType, const QMessageLogContext&, const QString& theText)
{
    if (theType != QtDebugMsg && theType != QtInfoMsg) {
        ++THE_UZBase_TreeViewModelTest_Warnings;
        ADD_FAILURE() << theText.toStdString();
    }
}


} // namespace

//! A model with Assembly { Bolt, Nut { Washer } }, Other: the tester checks
//! every signal the model sends while the test runs.
class UZBase_TreeViewModelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        THE_UZBase_TreeViewModelTest_Warnings = 0;
        // Installed before the model and the tester exist, so that warnings from their
        // construction count as well. The previous handler is returned here and put back in
        // TearDown.
        myOldHandler = qInstallMessageHandler (&UZBase_TreeViewModelTest_Handler);
        myModel.reset (new UZBase_TreeViewModel());
        myTester.reset (new QAbstractItemModelTester (myModel.get(), QAbstractItemModelTester::FailureReportingMode::Warning));
        // The fixture never deletes these items itself; they are handed to the tree. A test that
        // removes one must not use its pointer afterwards.
        myAssembly = new Item (QStringLiteral ("Assembly"));
        myBolt     = new Item (QStringLiteral ("Bolt"));
        myNut      = new Item (QStringLiteral ("Nut"));
        myWasher   = new Item (QStringLiteral ("Washer"));
        myOther    = new Item (QStringLiteral ("Other bolt"));
        myNut->AddChild (myWasher);
        myAssembly->AddChildren ({ myBolt, myNut });
        myModel->AddItem (myAssembly);
        myModel->AddItem (myOther);
    }

    void TearDown() override
    {
        // The tester watches the model, so it goes first. The handler stays installed until the
        // model is destroyed, so warnings raised by the destruction still count.
        myTester.reset();
        myModel.reset();
        qInstallMessageHandler (myOldHandler);
        EXPECT_EQ (THE_UZBase_TreeViewModelTest_Warnings, 0);
    }

    QtMessageHandler                         myOldHandler = nullptr;
    std::unique_ptr<UZBase_TreeViewModel>    myModel;
    std::unique_ptr<QAbstractItemModelTester> myTester;
    Item* myAssembly = nullptr;
    Item* myBolt     = nullptr;
    Item* myNut      = nullptr;
    Item* myWasher   = nullptr;
    Item* myOther    = nullptr;
};

TEST_F (UZBase_TreeViewModelTest, StructureAndRoles)
{
    EXPECT_EQ (myModel->rowCount(), 2);
    const QModelIndex anAssembly = myModel->index (0, 0);
    EXPECT_EQ (myModel->rowCount (anAssembly), 2);
    EXPECT_EQ (myModel->Item (myModel->index (1, 0, anAssembly)), myNut);
    // Washer sits two levels down, so this covers a parent that is itself not top-level. Below, a
    // top-level item's parent is the invalid index, which is also what the root item and a null
    // item map to.
    EXPECT_EQ (myModel->parent (myModel->GetModelIndex (myWasher)), myModel->GetModelIndex (myNut));
    EXPECT_FALSE (myModel->parent (anAssembly).isValid());
    EXPECT_FALSE (myModel->GetModelIndex (myModel->RootItem()).isValid());
    EXPECT_FALSE (myModel->GetModelIndex (nullptr).isValid());
    EXPECT_FALSE (myModel->index (5, 0).isValid());

    EXPECT_EQ (myModel->data (anAssembly, UZBase_TreeViewModel::LabelRole).toString(), QStringLiteral ("Assembly"));
    EXPECT_TRUE (myModel->data (anAssembly, UZBase_TreeViewModel::ExpandableRole).toBool());
    EXPECT_FALSE (myModel->data (myModel->GetModelIndex (myBolt), UZBase_TreeViewModel::ExpandableRole).toBool());
    EXPECT_FALSE (myModel->data (anAssembly, UZBase_TreeViewModel::ExpandedRole).isValid());
    EXPECT_EQ (myModel->data (anAssembly, UZBase_TreeViewModel::ItemStateRole).toInt(), UZBase_TreeViewModelItem::Unchecked);
    EXPECT_EQ (myModel->data (anAssembly, UZBase_TreeViewModel::IconPathRole).toString(),
               QStringLiteral ("qrc:/images/nodpi/scrollbar.png"));
    EXPECT_FALSE (myModel->data (anAssembly, Qt::DisplayRole).isValid());
    EXPECT_FALSE (myModel->data (QModelIndex(), UZBase_TreeViewModel::LabelRole).isValid());
    const QHash<int, QByteArray> aNames = myModel->roleNames();
    // Delegates use role names as text, so the exact spelling is pinned. 257 is Qt::UserRole + 1
    // and 264 is Qt::UserRole + 8.
    EXPECT_EQ (aNames.value (257), QByteArray ("detailes"));
    EXPECT_EQ (aNames.value (264), QByteArray ("isSearched"));

    EXPECT_EQ (UZBase_TreeViewModelItem::GetTypeId(), 999999);
    EXPECT_EQ (myModel->RootItem()->TypeId(), 999998);
    // An item built without a label makes one up from its number of children.
    EXPECT_EQ (UZBase_TreeViewModelItem().Label(), QStringLiteral ("0 total children"));
}

TEST_F (UZBase_TreeViewModelTest, ParentsDeriveTheirState)
{
    // With three children the mixed case can be seen: Bolt and Nut checked are two of three, so
    // Assembly is partially checked, and the third makes it checked.
    Item* aThird = new Item (QStringLiteral ("Third"));
    myAssembly->AddChild (aThird);
    myModel->AddChildrenRows (myAssembly);
    QSignalSpy aChanges (myModel.get(), &UZBase_TreeViewModel::dataChanged);

    myBolt->setState (UZBase_TreeViewModelItem::Checked, true);
    myNut->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_EQ (myAssembly->state(), UZBase_TreeViewModelItem::PartiallyChecked);
    aThird->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_EQ (myAssembly->state(), UZBase_TreeViewModelItem::Checked);
    // One loading child outweighs the two checked ones.
    aThird->setState (UZBase_TreeViewModelItem::Loading, true);
    EXPECT_EQ (myAssembly->state(), UZBase_TreeViewModelItem::Loading);
    EXPECT_GT (aChanges.count(), 0);

    // Down: unchecked reaches every descendant quietly, partially checked
    // none of them.
    QSignalSpy aWasherState (myWasher, &UZBase_TreeViewModelItem::stateChanged);
    myAssembly->setState (UZBase_TreeViewModelItem::Unchecked, true);
    for (Item* anItem : { myBolt, myNut, myWasher, aThird }) {
        EXPECT_EQ (anItem->state(), UZBase_TreeViewModelItem::Unchecked);
    }
    EXPECT_EQ (aWasherState.count(), 0);
    myAssembly->setState (UZBase_TreeViewModelItem::PartiallyChecked, true);
    EXPECT_EQ (myBolt->state(), UZBase_TreeViewModelItem::Unchecked);

    // A selected item still tells its own listeners.
    myWasher->setSelected (true);
    // The spy still stood at 0 after the quiet pass over the unselected Washer. The state set on
    // Nut reaches Washer below it, and now that Washer is selected it emits once.
    myNut->setState (UZBase_TreeViewModelItem::Checked, false);
    EXPECT_EQ (aWasherState.count(), 1);
}

TEST_F (UZBase_TreeViewModelTest, ViewChangesStateAndSelection)
{
    QSignalSpy aByUI (myModel.get(), &UZBase_TreeViewModel::stateChangedByUI);
    const QModelIndex aBolt = myModel->GetModelIndex (myBolt);
    // The path a view's delegate takes: the write through setData stores the state and also emits
    // stateChangedByUI.
    EXPECT_TRUE (myModel->setData (aBolt, UZBase_TreeViewModelItem::Checked, UZBase_TreeViewModel::ItemStateRole));
    EXPECT_EQ (myBolt->state(), UZBase_TreeViewModelItem::Checked);
    EXPECT_EQ (aByUI.count(), 1);
    // A value outside the four states is refused rather than thrown from
    // the counters.
    for (const QVariant& aBad : { QVariant (7), QVariant (-1), QVariant (QStringLiteral ("x")) }) {
        EXPECT_FALSE (myModel->setData (aBolt, aBad, UZBase_TreeViewModel::ItemStateRole));
    }
    EXPECT_EQ (myBolt->state(), UZBase_TreeViewModelItem::Checked);
    // The counter itself throws on a value that is no state, so setData has to test the value
    // before it gets that far.
    EXPECT_THROW (myBolt->AddToChildrenStateCounter (static_cast<UZBase_TreeViewModelItem::ItemStates> (4), 1), std::out_of_range);

    EXPECT_TRUE (myModel->setData (aBolt, true, UZBase_TreeViewModel::SelectedRole));
    EXPECT_TRUE (myModel->hasSelection());
    // Bolt is selected by now, but it is no ancestor of Washer. Selecting Nut, its parent, is what
    // turns the flag on.
    EXPECT_TRUE (myWasher->isSelectedByAncestors() == false);
    myNut->setSelected (true);
    EXPECT_TRUE (myWasher->isSelectedByAncestors());
    // A role that cannot be written and an invalid index are both refused with false.
    EXPECT_FALSE (myModel->setData (aBolt, 1, Qt::DisplayRole));
    EXPECT_FALSE (myModel->setData (QModelIndex(), true, UZBase_TreeViewModel::SelectedRole));

    myModel->deselectAll();
    EXPECT_FALSE (myModel->hasSelection());
    EXPECT_FALSE (myBolt->isSelected());
}

TEST_F (UZBase_TreeViewModelTest, ProgramSelectionExpandsAndScrolls)
{
    QSignalSpy anExpand (myModel.get(), &UZBase_TreeViewModel::needExpand);
    QSignalSpy aSelect (myModel.get(), &UZBase_TreeViewModel::needSelect);
    QSignalSpy aScroll (myModel.get(), &UZBase_TreeViewModel::needChangePositionView);
    // The ancestors are expanded from the root down, since a row can open only once its parent
    // shows it; Washer itself is not expanded. The root's signal carries an invalid index.
    myModel->setSelection ({ myWasher });
    ASSERT_EQ (anExpand.count(), 3); // root, Assembly, Nut
    EXPECT_FALSE (anExpand.at (0).at (0).toModelIndex().isValid());
    EXPECT_EQ (anExpand.at (2).at (0).toModelIndex(), myModel->GetModelIndex (myNut));
    EXPECT_EQ (aSelect.count(), 1);
    EXPECT_EQ (aScroll.count(), 1);

    // The view's own selection changes do not move it.
    myModel->itemsSelectionChanged ({ myModel->GetModelIndex (myWasher) }, { myModel->GetModelIndex (myBolt) });
    EXPECT_EQ (aScroll.count(), 1);
    // The first list holds the items that leave the selection and the second those that enter it,
    // the reverse of QItemSelectionModel::selectionChanged. The next call therefore only deselects
    // Bolt.
    EXPECT_FALSE (myWasher->isSelected());
    EXPECT_TRUE (myBolt->isSelected());
    myModel->itemsSelectionChanged ({ myModel->GetModelIndex (myBolt) }, {});
    EXPECT_FALSE (myModel->hasSelection());

    myModel->setSelection ({ myBolt, myOther });
    // Hiding empties the selection but remembers its items, so showing brings both back.
    myModel->hideSelection();
    EXPECT_FALSE (myModel->hasSelection());
    myModel->showSelection();
    EXPECT_TRUE (myBolt->isSelected() && myOther->isSelected());
}

TEST_F (UZBase_TreeViewModelTest, SearchRefinesAndHighlights)
{
    QSignalSpy aSize (myModel.get(), &UZBase_TreeViewModel::searchingItemsSizeChanged);
    QSignalSpy aSelect (myModel.get(), &UZBase_TreeViewModel::needSelect);
    myModel->searchItems (QStringLiteral ("bo"));
    // Only the first top-level subtree is searched: Other bolt is not found.
    ASSERT_EQ (myModel->searchingItemsSize(), 1);
    EXPECT_EQ (myModel->FoundItems().front(), myBolt);
    // The first result is shown to the user: the view is asked to select it.
    ASSERT_EQ (aSelect.count(), 1);
    EXPECT_EQ (aSelect.at (0).at (0).toModelIndex(), myModel->GetModelIndex (myBolt));
    // The longer text still matches Bolt. The label wraps the matched letters in their own case:
    // "bol" marks "Bol".
    myModel->searchItems (QStringLiteral ("bol"));
    EXPECT_EQ (myModel->searchingItemsSize(), 1);
    EXPECT_EQ (myModel->data (myModel->GetModelIndex (myBolt), UZBase_TreeViewModel::LabelRole).toString(),
               QStringLiteral ("<b>Bol</b>t"));
    // Case is ignored: "OL" matches at position 1 of "Bolt", so "B" stays outside the mark.
    myModel->searchItems (QStringLiteral ("OL"));
    EXPECT_EQ (myModel->data (myModel->GetModelIndex (myBolt), UZBase_TreeViewModel::LabelRole).toString(),
               QStringLiteral ("B<b>ol</b>t"));
    // The result grows from one item to two, so a new text must not merely narrow the previous
    // result.
    myModel->searchItems (QStringLiteral ("s"));
    EXPECT_EQ (myModel->searchingItemsSize(), 2); // Assembly and Washer, in tree order
    EXPECT_EQ (myModel->FoundItems().back(), myWasher);

    myModel->searchItems (QString());
    EXPECT_EQ (myModel->searchingItemsSize(), 0);
    EXPECT_FALSE (myWasher->isSearched());
    // One signal for each of the five searches, even though the size stayed at 1 over the first
    // three (1, 1, 1, 2, 0).
    EXPECT_EQ (aSize.count(), 5);
    QSignalSpy aScroll (myModel.get(), &UZBase_TreeViewModel::needChangePositionView);
    // With no results both positions are out of range, and the calls must leave the view where it
    // is.
    myModel->moveToItemOfListView (1);
    myModel->moveToItemOfListView (0);
    EXPECT_EQ (aScroll.count(), 0);

    // Turning the flag off on Nut alone is enough to keep Washer, below it, from being found.
    myNut->setSearchable (false);
    myModel->searchItems (QStringLiteral ("washer"));
    EXPECT_EQ (myModel->searchingItemsSize(), 0);
}

TEST_F (UZBase_TreeViewModelTest, VisibleRowFollowsTheView)
{
    // The row number counts only the rows the view shows, so it depends on which items the view
    // has expanded. With all collapsed the rows are Assembly 0 and Other 1.
    UZBase_TreeViewModelTestView aView;
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myOther), &aView), 1);
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myWasher), &aView), -1); // not shown
    aView.myExpanded = { myAssembly };
    // Assembly expanded gives Assembly 0, Bolt 1, Nut 2, Other 3. Expanding Nut as well puts
    // Washer at 3 and moves Other to 4.
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myNut), &aView), 2);
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myOther), &aView), 3);
    aView.myExpanded = { myAssembly, myNut };
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myWasher), &aView), 3);
    EXPECT_EQ (myModel->getRowIndex (myModel->GetModelIndex (myOther), &aView), 4);
    // An invalid index gives 0, not -1, so the result alone does not tell it from the first row.
    EXPECT_EQ (myModel->getRowIndex (QModelIndex(), &aView), 0);
}

TEST_F (UZBase_TreeViewModelTest, RemovedItemsLeaveNoTrace)
{
    myModel->searchItems (QStringLiteral ("w"));
    ASSERT_EQ (myModel->searchingItemsSize(), 1);
    // Washer is now both a search result and selected, so removing its parent must clear it from
    // both lists. Of the two selected items only Bolt is left.
    myModel->setSelection ({ myWasher, myBolt });
    myModel->RemoveItem (myNut); // takes Washer with it
    EXPECT_EQ (myModel->rowCount (myModel->GetModelIndex (myAssembly)), 1);
    EXPECT_EQ (myModel->searchingItemsSize(), 0);
    EXPECT_EQ (myModel->Selection().size(), 1u);

    // An item deleted behind the model's back is forgotten as well.
    myModel->setSelection ({ myBolt });
    myAssembly->RemoveChild (myBolt);
    // The removal went through the item and not the model, yet the selection no longer holds Bolt.
    // Assembly has no children at this point.
    EXPECT_FALSE (myModel->hasSelection());

    // Removed children rows are gone for views as soon as the removal ends,
    // while the children stay until the caller replaces them; adding the rows
    // back inserts whatever children the item has then. The tester watches
    // every step.
    myAssembly->AddChild (new Item (QStringLiteral ("Late")));
    myModel->AddChildrenRows (myAssembly);
    myModel->setSelection ({ myAssembly->GetChild (0) });
    // This plain index is kept through the changes below. It stays usable because they happen
    // under Assembly, whose own row does not move.
    const QModelIndex anAssembly = myModel->GetModelIndex (myAssembly);
    QSignalSpy aRemoving (myModel.get(), &QAbstractItemModel::rowsAboutToBeRemoved);
    QSignalSpy aRemoved (myModel.get(), &QAbstractItemModel::rowsRemoved);
    QSignalSpy anInserted (myModel.get(), &QAbstractItemModel::rowsInserted);
    // The slot samples the row count while rowsRemoved is being delivered, as a view would when it
    // reacts. Starting at -1 tells a slot that never ran from a count of 0.
    int aCountAtEnd = -1;
    QObject::connect (myModel.get(), &QAbstractItemModel::rowsRemoved, myModel.get(),
             [&]() { aCountAtEnd = myModel->rowCount (anAssembly); });
    myModel->RemoveChildrenRows (myAssembly);
    EXPECT_FALSE (myModel->hasSelection());
    ASSERT_EQ (aRemoving.count(), 1);
    // Argument 2 is the last row of the range; 0 means that the single row 0 goes.
    EXPECT_EQ (aRemoving.front().at (2).toInt(), 0);
    EXPECT_EQ (aRemoved.count(), 1);
    EXPECT_EQ (aCountAtEnd, 0);
    // The child is still there while the model shows no rows, and ExpandableRole follows the rows,
    // not the children.
    EXPECT_EQ (myAssembly->NumberOfChildren(), 1);
    EXPECT_FALSE (myModel->data (anAssembly, UZBase_TreeViewModel::ExpandableRole).toBool());
    myModel->RemoveChildrenRows (myAssembly);
    EXPECT_EQ (aRemoving.count(), 1) << "rows already removed are not removed twice";

    // The old children are replaced only after their rows are gone, so views hold no rows for
    // items that go away. AddChildrenRows then announces the new child as row 0.
    myAssembly->RemoveChildren();
    myAssembly->AddChild (new Item (QStringLiteral ("Replacement")));
    myModel->AddChildrenRows (myAssembly);
    ASSERT_EQ (anInserted.count(), 1);
    EXPECT_EQ (anInserted.front().at (2).toInt(), 0);
    EXPECT_EQ (myModel->rowCount (anAssembly), 1);
    EXPECT_EQ (myModel->data (myModel->index (0, 0, anAssembly), UZBase_TreeViewModel::LabelRole).toString(),
               QStringLiteral ("Replacement"));
    myModel->AddChildrenRows (myAssembly);
    EXPECT_EQ (anInserted.count(), 1) << "rows already there are not inserted twice";

    myModel->Clear();
    EXPECT_EQ (myModel->rowCount(), 0);
}
