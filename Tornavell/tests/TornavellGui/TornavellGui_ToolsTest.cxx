// The tools of the workspace's view: the context menu's entries on an
// assembly, the right click that picks first, and the items that stand for
// the same part.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_ContextMenu.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_MeasurementManager.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewShapeItem.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>
#include <UZQuickOcc_View3d.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace {

using velto::UZBase_TreeViewModelItem;

//! A document with an assembly of part "a" placed twice and parts "b" and
//! "c", shown.
struct ToolsTest_Doc
{
    // Builds the assembly in memory, hands it to the document as a loaded file and returns after
    // waiting for its display, so that the tests can work on filled tree rows.
    ToolsTest_Doc()
    {
        TornavellGuiTest::ResetUser();
        myApp.reset (new velto::TornavellGui_Application (96, 3));
        // The view and the panel are under the root and named before the document is built, which
        // is given just the application and this root.
        myView = new velto::UZQuickOcc_View3d (&myRoot);
        myView->setObjectName (QStringLiteral ("view3d"));
        // Stands for the properties panel: the document writes its "active".
        myPropertiesPanel = new QObject (&myRoot);
        myPropertiesPanel->setObjectName (QStringLiteral ("propertiesPanel"));
        myDoc.reset (new velto::TornavellGui_Document (myApp.get(), &myRoot));
        using velto::Base_UTF16String;
        // The cubes have edges 1, 2 and 3, so the three parts differ in shape as well as in name.
        velto::ModelData_Part aA (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (1., 1., 1.).Shape()), Base_UTF16String ("a"));
        velto::ModelData_Part aB (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (2., 2., 2.).Shape()), Base_UTF16String ("b"));
        velto::ModelData_Part aC (velto::ModelData_BRepRepresentation (BRepPrimAPI_MakeBox (3., 3., 3.).Shape()), Base_UTF16String ("c"));
        velto::ModelData_Assembly anAsm (Base_UTF16String ("asm"));
        // The order of these four calls is the order the tests count on in myParts: 0 and 1 are
        // the two places of "a", 2 is "b" and 3 is "c". The shifts of 10 keep the boxes apart, and
        // "c" alone is moved along Z, where it spans 10 to 13.
        anAsm.AddInstance (aA, velto::ModelData_Transformation(), Base_UTF16String ("a1"));
        anAsm.AddInstance (aA, velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)), Base_UTF16String ("a2"));
        anAsm.AddInstance (aB, velto::ModelData_Transformation (velto::ModelData_Vector (0., 10., 0.)), Base_UTF16String ("b"));
        anAsm.AddInstance (aC, velto::ModelData_Transformation (velto::ModelData_Vector (0., 0., 10.)), Base_UTF16String ("c"));
        // The same assembly goes into the library document's model and into the file data below,
        // so both sides speak of the same parts.
        myDoc->LibDocument()->myModel.AddRoot (anAsm);
        auto aData     = std::make_shared<velto::TornavellLib_FileData>();
        aData->myPath  = QStringLiteral ("/nowhere/asm.stp");
        aData->myRoots = { anAsm };
        // The counter is installed before AddFile, so an event sent during that call is counted
        // too. It is a local object, hence the removal of the filter once the wait is over.
        TornavellGuiTest::EventCounter aDisplays (velto::TornavellGui_DisplayCompletedEvent::TheType);
        myDoc->installEventFilter (&aDisplays);
        myDoc->AddFile (aData, 1);
        TornavellGuiTest::WaitFor ([&]() { return aDisplays.myCount > 0; });
        myDoc->removeEventFilter (&aDisplays);
        // The pointers kept here belong to the tree, so they are good only while its rows exist.
        velto::TornavellGui_TreeViewModelHelper::ForEachPartItem (myDoc->TreeModel()->RootItem(), [this] (velto::TornavellGui_TreeViewPartItem* thePart) {
            myParts.push_back (thePart);
        });
        myMenu = myDoc->ContextMenu();
    }

    // Members are destroyed from the last to the first: the document goes before the root item it
    // was given, the root then takes the view and the panel with it, and the application goes
    // last. Keep this order when adding members.
    std::unique_ptr<velto::TornavellGui_Application> myApp;
    QQuickItem                                       myRoot;
    velto::UZQuickOcc_View3d*                        myView = nullptr;
    QObject*                                         myPropertiesPanel = nullptr;
    std::unique_ptr<velto::TornavellGui_Document>    myDoc;
    std::vector<velto::TornavellGui_TreeViewPartItem*> myParts;
    velto::TornavellGui_ContextMenu*                 myMenu = nullptr;
};

} // namespace

// Runs the entries one after another on one document, so each block starts from the check states
// and the selection the block before it left. Moving a block changes what the next one must
// expect.
TEST (TornavellGui_ToolsTest, ContextMenuEntriesAct)
{
    ToolsTest_Doc aFixture;
    ASSERT_EQ (aFixture.myParts.size(), 4u);
    velto::TornavellGui_ContextMenu* aMenu = aFixture.myMenu;
    velto::UZBase_TreeViewModel*     aTree = aFixture.myDoc->TreeModel();
    // The parts' common parent is the assembly's row, whose state sums up the four parts below it.
    UZBase_TreeViewModelItem*        anAsm = aFixture.myParts.front()->Parent();
    ASSERT_TRUE (anAsm);
    EXPECT_TRUE (aMenu->rootChecked());
    EXPECT_TRUE (aMenu->hasTreeViewItems());
    EXPECT_FALSE (aMenu->hasSelection());

    // One item selected: "Manipulate" may be offered; two: not.
    aTree->setSelection ({ aFixture.myParts[0] });
    // Despite its name this answers yes or no: false for one selected item, true for two.
    EXPECT_FALSE (aMenu->selectedItemsCount());
    EXPECT_TRUE (aMenu->selectedItemsChecked());
    EXPECT_TRUE (aMenu->selectedItemsIsNotSubshapes());
    aTree->setSelection ({ aFixture.myParts[0], aFixture.myParts[2] });
    EXPECT_TRUE (aMenu->selectedItemsCount());

    // "Hide" on two parts hides both and empties the selection.
    aMenu->hideSelected();
    EXPECT_EQ (aFixture.myParts[0]->state(), UZBase_TreeViewModelItem::Unchecked);
    EXPECT_EQ (aFixture.myParts[2]->state(), UZBase_TreeViewModelItem::Unchecked);
    // Two of the four parts are still shown, so the assembly is neither checked nor unchecked.
    EXPECT_EQ (anAsm->state(), UZBase_TreeViewModelItem::PartiallyChecked);
    EXPECT_FALSE (aMenu->hasSelection());
    EXPECT_FALSE (aMenu->rootChecked());

    // "Show all" shows everything again.
    aMenu->showAll();
    // Hiding is checked at once above, but showing may finish only after events have run, so the
    // state is waited for.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return anAsm->state() == UZBase_TreeViewModelItem::Checked; }));

    // "Show only" on one part: the others hidden, the assembly partly
    // shown, the part shown.
    aFixture.myParts[3]->setState (UZBase_TreeViewModelItem::Unchecked, true);
    aTree->setSelection ({ aFixture.myParts[3] });
    aMenu->isolateSelected();
    EXPECT_EQ (aFixture.myParts[0]->state(), UZBase_TreeViewModelItem::Unchecked);
    EXPECT_EQ (aFixture.myParts[1]->state(), UZBase_TreeViewModelItem::Unchecked);
    EXPECT_EQ (aFixture.myParts[2]->state(), UZBase_TreeViewModelItem::Unchecked);
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&]() { return aFixture.myParts[3]->state() == UZBase_TreeViewModelItem::Checked; }));
    EXPECT_EQ (anAsm->state(), UZBase_TreeViewModelItem::PartiallyChecked);
    EXPECT_FALSE (aMenu->hasSelection());

    // "Focus on visible" fits to the checked items and clears the selection;
    // "Focus" keeps it.
    aTree->setSelection ({ aFixture.myParts[3] });
    aMenu->flyToSelected();
    EXPECT_TRUE (aMenu->hasSelection());
    aMenu->flyToVisible();
    EXPECT_FALSE (aMenu->hasSelection());
    EXPECT_FALSE (aMenu->BndBox().IsInfinite());
    // The cube "c" starts at Z = 10, while "a" and "b" start at Z = 0. A box that took in a hidden
    // part would have its lowest corner near 0, far outside the tolerance of 0.5, which leaves
    // room for a small gap around the shape.
    EXPECT_NEAR (aMenu->BndBox().MinCorner().Z(), 10., 0.5) << "only part c is checked";

    // "Display ghosts" writes the setting.
    const bool aGhosts = velto::TornavellLib_Settings::Instance()->ghostHidden;
    aMenu->setGhostHidden (!aGhosts);
    EXPECT_EQ (velto::TornavellLib_Settings::Instance()->ghostHidden, !aGhosts);
    EXPECT_EQ (aMenu->ghostHidden(), !aGhosts);
    aMenu->setGhostHidden (aGhosts);
}

// Plays the view's part by sending its signals by hand: first the request for a menu, then the
// selection that answers it. No real picking takes place, so the two steps can be checked apart.
TEST (TornavellGui_ToolsTest, RightClickPicksFirstAndSimilarItemsAreFound)
{
    ToolsTest_Doc aFixture;
    velto::TornavellGui_ContextMenu* aMenu = aFixture.myMenu;
    // The type selects the form of showContextMenu with three numbers: the point, then 0 for a
    // menu asked for in the view or 1 for one asked for in the tree.
    typedef void (velto::TornavellGui_ContextMenu::*ShowAt) (int, int, int);
    QSignalSpy aShown (aMenu, static_cast<ShowAt> (&velto::TornavellGui_ContextMenu::showContextMenu));
    QSignalSpy aTaps (aMenu, &velto::TornavellGui_ContextMenu::tap);
    // Nothing selected: the view picks at the point first; the menu opens
    // when the view reports its selection.
    QMetaObject::invokeMethod (aFixture.myView, "contextMenuRequired", Q_ARG (int, 40), Q_ARG (int, 30));
    EXPECT_EQ (aTaps.size(), 1);
    EXPECT_EQ (aShown.size(), 0);
    EXPECT_EQ (aTaps.front().front().toPointF(), QPointF (40., 30.));
    // The view picked the body of the second place of "a": its part row is
    // selected.
    auto* aPicked = qobject_cast<velto::TornavellGui_TreeViewShapeItem*> (aFixture.myParts[1]->GetChild (0));
    ASSERT_TRUE (aPicked && !aPicked->GetAISInteractiveObject().IsNull());
    velto::SelectionType aPick;
    // The picked object is the key, and its value is left empty, as no subshape of it is named.
    aPick[aPicked->GetAISInteractiveObject()] = {};
    QMetaObject::invokeMethod (aFixture.myView, "selectionChanged", Q_ARG (velto::SelectionType, aPick));
    ASSERT_EQ (aFixture.myDoc->TreeModel()->Selection().size(), 1u);
    // The body was picked but its parent row is selected. Both places of "a" come from one part,
    // so using the second shows that the displayed object decides which row it is.
    EXPECT_EQ (aFixture.myDoc->TreeModel()->Selection().front(), aFixture.myParts[1]);
    ASSERT_EQ (aShown.size(), 1);
    // The selection signal carries no point: 40 and 30 are those of the earlier right click, kept
    // until the view answered.
    EXPECT_EQ (aShown.front(), QVariantList ({ 40, 30, 0 }));
    // From the tree with a selection: beside the tree.
    QMetaObject::invokeMethod (aFixture.myDoc->TreeModel(), "contextMenuRequired", Q_ARG (int, 5), Q_ARG (int, 6));
    // The part is still selected, so the menu opens straight away without a new pick.
    ASSERT_EQ (aShown.size(), 2);
    EXPECT_EQ (aShown.back(), QVariantList ({ 5, 6, 1 }));
    // Disabled (while measuring) it does nothing.
    aMenu->setEnabled (false);
    QMetaObject::invokeMethod (aFixture.myDoc->TreeModel(), "contextMenuRequired", Q_ARG (int, 5), Q_ARG (int, 6));
    EXPECT_EQ (aShown.size(), 2);
    aMenu->setEnabled (true);

    // The two places of part "a": its body in both; a part's own items.
    UZBase_TreeViewModelItem* aBody = aFixture.myParts[0]->GetChild (0);
    ASSERT_TRUE (aBody);
    const QList<UZBase_TreeViewModelItem*> aSimilar = aFixture.myDoc->GetSimilarItems (aBody);
    // The list starts with the row asked about, followed by the body in the second place, though
    // that place is shifted by 10.
    ASSERT_EQ (aSimilar.size(), 2);
    EXPECT_EQ (aSimilar.at (0), aBody);
    EXPECT_EQ (aSimilar.at (1), aFixture.myParts[1]->GetChild (0));
    // Part "b" is placed once, so its own row is the whole answer.
    EXPECT_EQ (aFixture.myDoc->GetSimilarItems (aFixture.myParts[2]).size(), 1);
    EXPECT_TRUE (aFixture.myDoc->GetSimilarItems (aFixture.myParts[0]->Parent()).isEmpty()) << "not below a part";
    aFixture.myDoc->TreeModel()->deselectAll();
}

// Follows the slider from rest through several values and back to 0, watching the shift and the
// tools that cannot run beside it. The shift left by one call decides whether the next value is
// taken, so the calls depend on their order.
TEST (TornavellGui_ToolsTest, ExplodeShiftsAndTheToolsItStops)
{
    ToolsTest_Doc                    aFixture;
    velto::TornavellGui_Document*    aDoc      = aFixture.myDoc.get();
    velto::TornavellGui_PropertiesManager* aProps = aDoc->PropertiesManager();
    // Without a helper, 0 changes nothing.
    aDoc->onExplodeViewValueChanged (0.0);
    EXPECT_EQ (aDoc->ExplodeShift(), 0.0);
    // The cubic curve of the slider: m (v / m)^3 with m = 10.
    struct Case
    {
        double myValue;
        double myShift;
    };
    // For 5 the curve gives 10 * 0.5^3 = 1.25, for 0.1 it gives 10 * 0.01^3 = 0.00001, and for 2
    // it gives 10 * 0.2^3 = 0.08. Each value lies more than 0.05 from the shift before it, so none
    // is skipped, and ending on 2 leaves the 0.08 that the checks below rely on.
    const Case aCases[] = { { 5.0, 1.25 }, { 0.1, 1e-5 }, { 10.0, 10.0 }, { 2.0, 0.08 } };
    aDoc->TreeModel()->setSelection ({ aFixture.myParts[2] });
    // The manipulator works on the selection, so one part is selected beforehand.
    aDoc->ContextMenu()->setManipulatorEnabled (true);
    ASSERT_TRUE (aDoc->IsManipulating());
    for (const Case& aCase : aCases) {
        aDoc->onExplodeViewValueChanged (aCase.myValue);
        // The tolerance grows with the shift above 1: it is 1e-12 for 0.08 and 1e-11 for 10.
        EXPECT_NEAR (aDoc->ExplodeShift(), aCase.myShift, 1e-12 * std::max (1., aCase.myShift)) << aCase.myValue;
    }
    // Exploding stopped the manipulation, the box tool and measuring.
    EXPECT_FALSE (aDoc->IsManipulating());
    EXPECT_FALSE (aProps->IsBndBoxEnabled());
    EXPECT_TRUE (aDoc->MeasurementManager()->IsHidden());
    // A value within 0.05 of the shift is ignored.
    aDoc->onExplodeViewValueChanged (0.1001);
    EXPECT_NEAR (aDoc->ExplodeShift(), 0.08, 1e-12) << "0.1001 is near the shift 0.08";
    // Back together: the tools come back.
    aDoc->onExplodeViewValueChanged (0.0);
    EXPECT_EQ (aDoc->ExplodeShift(), 0.0);
    EXPECT_TRUE (aProps->IsBndBoxEnabled());
    EXPECT_FALSE (aDoc->MeasurementManager()->IsHidden());
    // Letting go recomputes the boxes; a reset forgets the helper.
    aDoc->onExplodeViewValueChanged (3.0);
    aDoc->onExplodeFinished();
    aDoc->ResetExplodeHelper();
    EXPECT_EQ (aDoc->ExplodeShift(), 0.0);
    aDoc->onExplodeViewValueChanged (0.0);
    EXPECT_EQ (aDoc->ExplodeShift(), 0.0) << "no helper after the reset";
    aDoc->TreeModel()->deselectAll();
}

TEST (TornavellGui_ToolsTest, ThePropertiesPanelIsActiveWhileSomethingIsSelected)
{
    ToolsTest_Doc aFixture;
    ASSERT_EQ (aFixture.myParts.size(), 4u);
    velto::UZBase_TreeViewModel* aTree = aFixture.myDoc->TreeModel();
    aTree->setSelection ({ aFixture.myParts[0] });
    // The panel is a plain QObject without a declared "active", so the value read here exists only
    // because the document wrote it.
    EXPECT_TRUE (aFixture.myPropertiesPanel->property ("active").toBool());
    aTree->setSelection ({ aFixture.myParts[0], aFixture.myParts[2] });
    EXPECT_TRUE (aFixture.myPropertiesPanel->property ("active").toBool());
    aTree->deselectAll();
    // An "active" never written would read as false too; this check counts because the property
    // was true just before.
    EXPECT_FALSE (aFixture.myPropertiesPanel->property ("active").toBool());
}

// Stands in for two panels with a length box each and one angle box, then follows a choice from a
// box into the settings, the other boxes and the managers.
TEST (TornavellGui_ToolsTest, AUnitChosenInOnePanelIsTheChoiceOfAll)
{
    ToolsTest_Doc aFixture;
    QQmlEngine    anEngine;
    QQmlComponent aCombo (&anEngine);
    aCombo.setData ("import QtQuick 2.0\nItem { property int currentIndex: 0; signal updated() }", QUrl());
    std::vector<QObject*> aBoxes;
    for (const char* aName : { "lengthUnitsComboBox", "lengthUnitsComboBox", "angleUnitsComboBox" }) {
        QObject* aBox = aCombo.create();
        ASSERT_TRUE (aBox) << aCombo.errorString().toStdString();
        aBox->setObjectName (QString::fromLatin1 (aName));
        // Qt keeps the visual parent and the QObject parent apart, and searches for child objects
        // follow the latter, so both are set.
        qobject_cast<QQuickItem*> (aBox)->setParentItem (&aFixture.myRoot);
        aBox->setParent (&aFixture.myRoot);
        aBoxes.push_back (aBox);
    }
    const auto aSettings = velto::TornavellLib_Settings::Instance();
    const int  aLength   = aSettings->lengthUnitsMeasure;
    const int  anAngle   = aSettings->angleUnitsMeasure;
    // The boxes start at the settings' units.
    aSettings->lengthUnitsMeasure = 4;
    aSettings->angleUnitsMeasure  = 1;
    aFixture.myDoc->InitDocument();
    EXPECT_EQ (aBoxes[0]->property ("currentIndex").toInt(), 4);
    EXPECT_EQ (aBoxes[1]->property ("currentIndex").toInt(), 4);
    EXPECT_EQ (aBoxes[2]->property ("currentIndex").toInt(), 1);
    aSettings->lengthUnitsMeasure = aLength;
    aSettings->angleUnitsMeasure  = anAngle;
    // Setting the index is only half of a choice; the signal sent next is what makes the document
    // take it over.
    aBoxes[0]->setProperty ("currentIndex", 2);
    QMetaObject::invokeMethod (aBoxes[0], "updated");
    EXPECT_EQ (aSettings->lengthUnitsMeasure, 2);
    EXPECT_EQ (aBoxes[1]->property ("currentIndex").toInt(), 2) << "the other panel shows the same unit";
    EXPECT_EQ (aFixture.myDoc->MeasurementManager()->lengthUnits(), QStringLiteral ("m"));
    EXPECT_EQ (aFixture.myDoc->PropertiesManager()->Units(), QStringLiteral ("m"));
    aBoxes[2]->setProperty ("currentIndex", 1);
    QMetaObject::invokeMethod (aBoxes[2], "updated");
    EXPECT_EQ (aSettings->angleUnitsMeasure, 1);
    EXPECT_EQ (aFixture.myDoc->MeasurementManager()->angleUnits(), QStringLiteral ("rad"));
    // Called without a combo box: the managers read the settings again.
    aSettings->lengthUnitsMeasure = 1;
    aFixture.myDoc->onUnitsChanged();
    EXPECT_EQ (aFixture.myDoc->MeasurementManager()->lengthUnits(), QStringLiteral ("cm"));
    // This call brings the managers to the settings' 1, which is "cm", but leaves the boxes at 2.
    EXPECT_EQ (aBoxes[1]->property ("currentIndex").toInt(), 2);
    aSettings->lengthUnitsMeasure = aLength;
    aSettings->angleUnitsMeasure  = anAngle;
    // The managers hold what they last read, so they are told again after the old units are back
    // in the settings.
    aFixture.myDoc->onUnitsChanged();
    for (QObject* aBox : aBoxes) {
        // The boxes go while the QML engine that made them is alive. The engine is declared after
        // the fixture and so is destroyed before the root item, which would otherwise delete them
        // later.
        delete aBox;
    }
}
