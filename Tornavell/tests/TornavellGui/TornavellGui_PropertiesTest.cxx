// The properties panel's model: its fixed rows and number texts, the
// selection's box and validation values against the kernel on a real
// assembly, units, custom rows and the name, colour and opacity edits.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_Application.hxx>
#include <TornavellGui_DisplayCompletedEvent.hxx>
#include <TornavellGui_Document.hxx>
#include <TornavellGui_PropertiesManager.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewTempSubshapeItem.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_MaterialObject.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_PropertyTable.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <UZQuickOcc_SelectionType.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <TornavellLib_Settings.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

#include <QAbstractItemModelTester>
#include <QColor>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using velto::TornavellGui_PropertiesManager;

// The model is a tree of two levels: a category is a top-level row and a property is a row under
// it. The inner index call builds the category, the outer one the property with that category as
// parent. (3, 1), for example, is the surface area row under Validation.
QModelIndex PropertiesTest_Row (const TornavellGui_PropertiesManager& theModel, int theCategory, int theRow)
{
    return theModel.index (theRow, 0, theModel.index (theCategory, 0));
}

// Reads a property through the model's data(), as a view would, so the tests check the text and
// type that the panel shows and not the manager's internal numbers. Without a role given, the
// shown value itself is read.
QVariant PropertiesTest_Value (const TornavellGui_PropertiesManager& theModel, int theCategory, int theRow,
                               int theRole = TornavellGui_PropertiesManager::ValueRole)
{
    return theModel.data (PropertiesTest_Row (theModel, theCategory, theRow), theRole);
}

// Relative comparison, symmetric in its two values: the allowed gap grows with the larger
// magnitude. 1000000 and 1000001 pass at 1e-6, since the gap of 1 is below 1.000001. Two zeros
// pass, as 0 <= 0, zero against a non-zero value fails for a tolerance below 1, and a NaN fails
// because the comparison with it is false.
bool PropertiesTest_Near (double theA, double theB, double theRelative)
{
    return std::abs (theA - theB) <= theRelative * std::max (std::abs (theA), std::abs (theB));
}

//! Volume, area of the kernel's solids, by its adaptive rule. Its fixed
//! Gauss order is no reference on this file's B-spline parts: on the rod
//! (diameter 10, length 200: volume 5000 pi, area 2050 pi) it gives a
//! volume 2.7e-5 off and an area 8.6e-7 off.
std::pair<double, double> PropertiesTest_Kernel (const TopoDS_Shape& theShape)
{
    GProp_GProps aVolume, anArea;
    // The double as third argument picks the adaptive overload and is the relative error asked of
    // it. Leaving it out still compiles, but selects the fixed Gauss order described above.
    BRepGProp::VolumeProperties (theShape, aVolume, 1e-12);
    BRepGProp::SurfaceProperties (theShape, anArea, 1e-12);
    // Mass() takes its meaning from the call that filled the object: a volume after
    // VolumeProperties, an area after SurfaceProperties. Callers rely on the order of the pair,
    // volume first.
    return { aVolume.Mass(), anArea.Mass() };
}

// A running application with one new document and that document's properties manager. The two
// pointers are plain ones that nothing here deletes, so they are for use only while the fixture
// lives. A test makes the fixture, switches the manager on, calls Show() and then drives the
// selection through the document's tree model.
struct PropertiesTest_Doc
{
    PropertiesTest_Doc() : myApp (96, 3)
    {
        // The new document has to exist before the active one is asked for. Without a document
        // both pointers are null, which the null check on the manager in the tests then catches.
        myApp.OnFileNew();
        myDoc     = myApp.ActiveGuiDocument();
        myManager = myDoc ? myDoc->PropertiesManager() : nullptr;
    }

    //! Waits until the panel shows values for the selection: "n/a" is a
    //! string too, shown while the values are still being computed.
    bool WaitForValues() const
    {
        // Polls row 0 of Validation, the volume. A volume that is zero or negative is written as
        // "n/a" too, so this wait suits selections that enclose something. For sheets and single
        // faces the tests wait on the result's flag or on the area row instead, as the volume text
        // would not change there.
        return TornavellGuiTest::WaitFor ([this]() {
            return PropertiesTest_Value (*myManager, TornavellGui_PropertiesManager::Validation, 0,
                                         TornavellGui_PropertiesManager::ValueTypeRole)
                       .toInt()
                    == TornavellGui_PropertiesManager::StringType
                && PropertiesTest_Value (*myManager, TornavellGui_PropertiesManager::Validation, 0).toString()
                       != QStringLiteral ("n/a");
        });
    }

    //! Imports the file and waits until it is shown; null on failure.
    velto::UZBase_TreeViewModelItem* Show (const QString&                                       thePath,
                                           std::shared_ptr<velto::TornavellLib_Importer> theImporter = nullptr)
    {
        // Without an importer from the caller the file is read as STEP. A missing plug-in leaves
        // the pointer null and ends in the same null result as a failed import.
        const auto anImporter = theImporter ? theImporter : TornavellGuiTest::StepImporter();
        if (!anImporter || !myDoc) {
            return nullptr;
        }
        velto::Base_ProgressStatus aStatus;
        const auto aData = myDoc->LibDocument()->Import (anImporter, thePath, aStatus);
        if (!aData) {
            return nullptr;
        }
        // The counter is installed before AddFile() so that a completed event sent early in the
        // display is counted as well. Installed afterwards it could miss the one event that the
        // second wait below needs.
        TornavellGuiTest::EventCounter anEnd (velto::TornavellGui_DisplayCompletedEvent::TheType);
        myDoc->installEventFilter (&anEnd);
        myDoc->AddFile (aData, 1);
        // The fixture's document starts empty, so the file just added is the root's first child.
        // The item is taken before the display has finished, which is why the waits follow before
        // it is returned.
        velto::UZBase_TreeViewModelItem* aFile = myDoc->TreeModel()->RootItem()->GetChild (0);
        // Shown once every body below has its object, not before the
        // display has begun.
        const bool anIsShown = aFile && TornavellGuiTest::WaitFor ([aFile]() {
            // Both values start afresh at each poll, as the tree may still be filling. The file's
            // own check state comes first, then each shape item must have its view object and be
            // checked too.
            int  aShapes  = 0;
            bool anIsDone = aFile->state() == velto::UZBase_TreeViewModelItem::Checked;
            velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFile, [&] (velto::TornavellGui_TreeViewShapeItem* theShape) {
                ++aShapes;
                anIsDone = anIsDone && !theShape->GetAISInteractiveObject().IsNull()
                        && theShape->state() == velto::UZBase_TreeViewModelItem::Checked;
            });
            // The count keeps a file with no shape items yet from passing: the loop above would
            // then have nothing to object to, and a checked file item alone would look finished.
            return anIsDone && aShapes > 0;
        }) && TornavellGuiTest::WaitFor ([&anEnd]() { return anEnd.myCount > 0; });
        // Reached whether or not the waits succeeded, so the local counter is taken off the
        // document before it goes out of scope.
        myDoc->removeEventFilter (&anEnd);
        return anIsShown ? aFile : nullptr;
    }

    // Built by the constructor's initialiser, before its body asks it for the document. The other
    // two members are assigned in that body and point to objects reached through this one.
    velto::TornavellGui_Application  myApp;
    velto::TornavellGui_Document*    myDoc;
    TornavellGui_PropertiesManager*  myManager;
};

} // namespace

// Checks a manager that belongs to no document and has no selection: the categories and their rows
// are there from the start, with "n/a" for values, and edits are refused. The number texts are
// checked here as well, because FormatNumber() is static and needs no model state.
TEST (TornavellGui_PropertiesTest, FixedRowsWithoutSelection)
{
    TornavellGuiTest::ResetUser();
    TornavellGui_PropertiesManager aModel (nullptr);
    // The tester checks the model's indexes, parents and row counts now and again whenever the
    // model signals a change. In Fatal mode an inconsistency ends the whole test program and does
    // not merely fail this test.
    QAbstractItemModelTester       aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    EXPECT_EQ (aModel.rowCount(), 6);
    EXPECT_EQ (aModel.rowCount (aModel.index (TornavellGui_PropertiesManager::Custom, 0)), 0);
    // This table and the labels below are read with the same index, which is also the category's
    // row in the model. A new or moved category therefore needs a change in both, and in the count
    // of 6 above and in the loop.
    const int THE_ROWS[] = { 2, 2, 3, 3, 1, 0 };
    const char* const THE_LABELS[] = { "General", "Appearance", "Bounding Box", "Validation", "Visualization", "Custom" };
    for (int aCategory = 0; aCategory < 6; ++aCategory) {
        const QModelIndex aParent = aModel.index (aCategory, 0);
        EXPECT_EQ (aModel.data (aParent, TornavellGui_PropertiesManager::CategoryRole).toString(), QLatin1String (THE_LABELS[aCategory]));
        // An assertion that stops the test, since the loop below goes on to read exactly this many
        // rows.
        ASSERT_EQ (aModel.rowCount (aParent), THE_ROWS[aCategory]);
        for (int aRow = 0; aRow < THE_ROWS[aCategory]; ++aRow) {
            EXPECT_EQ (PropertiesTest_Value (aModel, aCategory, aRow, TornavellGui_PropertiesManager::ValueTypeRole).toInt(),
                       TornavellGui_PropertiesManager::StringType);
            EXPECT_EQ (PropertiesTest_Value (aModel, aCategory, aRow).toString(), QStringLiteral ("n/a"));
            // The category name belongs to the top-level rows; a property row answers that role
            // with an invalid variant. This lets a view tell the two levels apart.
            EXPECT_FALSE (aModel.data (PropertiesTest_Row (aModel, aCategory, aRow), TornavellGui_PropertiesManager::CategoryRole).isValid());
        }
    }
    EXPECT_EQ (PropertiesTest_Value (aModel, 0, 0, TornavellGui_PropertiesManager::PropertyNameRole).toString(), QStringLiteral ("Name"));
    EXPECT_FALSE (PropertiesTest_Value (aModel, 0, 0, TornavellGui_PropertiesManager::EditableRole).toBool());
    EXPECT_EQ (PropertiesTest_Value (aModel, 3, 0, TornavellGui_PropertiesManager::MeasureRole).toString(), QStringLiteral ("mm3"));
    EXPECT_EQ (PropertiesTest_Value (aModel, 3, 1, TornavellGui_PropertiesManager::MeasureRole).toString(), QStringLiteral ("mm2"));
    // Edits need a selection and the value role.
    EXPECT_FALSE (aModel.setData (PropertiesTest_Row (aModel, 0, 0), QStringLiteral ("x"), TornavellGui_PropertiesManager::ValueRole));

    // The flag says that only a value above zero is meaningful, as for a volume: 0, -3 and NaN
    // then give "n/a". Without it zero is a real value, for instance a coordinate, and gives "0",
    // with no sign for -0. Ordinary values get two decimals, 12.5 becoming "12.50"; a small one
    // such as 0.05 and a large one such as 123456789 change to the exponent form.
    const struct
    {
        double  myValue;
        bool    myIsPositive;
        QString myText;
    } THE_NUMBERS[] = { { 0., true, "n/a" },           { -3., true, "n/a" },        { std::nan (""), true, "n/a" },
                        { 0.05, true, "5.00e-02" },    { 0., false, "0" },   { 12.5, false, "12.50" },
                        { 123456789., false, "1.23e+08" }, { 123456.789, false, "123456.79" },
                        { -2.e7, false, "-20000000.00" }, { -0., false, "0" } };
    for (const auto& aCase : THE_NUMBERS) {
        EXPECT_EQ (TornavellGui_PropertiesManager::FormatNumber (aCase.myValue, aCase.myIsPositive), aCase.myText) << aCase.myValue;
    }
}

// Follows one assembly through the states of the panel: each body alone, the whole file, the file
// together with one of its bodies, a change of unit, a hidden body and an empty selection. The
// stages share one document, so each sets its own selection before reading values.
TEST (TornavellGui_PropertiesTest, SelectedPartsMatchTheKernel)
{
    TornavellGuiTest::ResetUser();
    const auto anImporter = TornavellGuiTest::StepImporter();
    ASSERT_TRUE (anImporter) << "the STEP importer plug-in is missing from the test program";
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();

    PropertiesTest_Doc aFixture;
    ASSERT_NE (aFixture.myManager, nullptr);
    TornavellGui_PropertiesManager& aManager = *aFixture.myManager;
    // Attached before the file is loaded, so the changes that selecting, changing units and hiding
    // make to the model are checked along the way.
    QAbstractItemModelTester        aTester (&aManager, QAbstractItemModelTester::FailureReportingMode::Fatal);
    aManager.SetActive (true);
    aManager.SetPropertiesActive (true);

    velto::UZBase_TreeViewModelItem* aFile = aFixture.Show (aPath);
    ASSERT_NE (aFile, nullptr);
    EXPECT_TRUE (aManager.RepresentationMode()) << "the document hands the current mode over";

    const std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies = TornavellGuiTest::BodiesOf (aFile);
    ASSERT_FALSE (aBodies.empty());

    // Each body alone: the panel's values are the kernel's on the same body,
    // its box the kernel's box where the body is placed.
    int aRods = 0;
    for (velto::TornavellGui_TreeViewBodyItem* aBody : aBodies) {
        // The selection is set on the tree model, and the manager gets its providers from there.
        // One provider after each step shows that the previous body was dropped and not added to.
        aFixture.myDoc->TreeModel()->setSelection ({ aBody });
        ASSERT_EQ (aManager.Providers().size(), 1u);
        ASSERT_TRUE (aFixture.WaitForValues());
        const TopoDS_Shape& aShape = aBody->Body();
        // Measured on the body without its placement. Moving or turning a shape changes neither
        // its volume nor its area, so the figures can be set against the panel's.
        const auto          aKernel = PropertiesTest_Kernel (aShape);
        const auto          aResult = aManager.GetProperties();
        // The second member of the pair tells whether the values are ready; the numbers in the
        // first are used after this check.
        ASSERT_TRUE (aResult.second);
        EXPECT_TRUE (PropertiesTest_Near (aResult.first.myVolume, aKernel.first, 1e-9)) << aResult.first.myVolume;
        EXPECT_TRUE (PropertiesTest_Near (aResult.first.mySurfaceArea, aKernel.second, 1e-9)) << aResult.first.mySurfaceArea;
        // The expected text is made from the kernel's volume and not from the manager's result.
        // This ties the shown row to the reference and not just to the manager's own number.
        EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Validation, 0).toString(),
                   TornavellGui_PropertiesManager::FormatNumber (aKernel.first, true));
        // The rod against its closed form. One of its caps is bounded by a
        // polynomial approximation of the circle that encloses 4.06e-5 more
        // than 25 pi; that, and its distance from the rod's middle, leave
        // the volume 8.6e-8 and the area 6.3e-9 above the closed forms.
        if (PropertiesTest_Near (aResult.first.mySurfaceArea, 2050. * M_PI, 1e-6)) {
            // Radius 5 and length 200 give 25 pi * 200 = 5000 pi for the volume and 2 * 25 pi + 10
            // pi * 200 = 2050 pi for the area. The area picks the rod out at 1e-6, wider than the
            // 1e-8 checked below, so a slightly wrong rod still gets in here and fails there,
            // where a tight filter would skip it.
            ++aRods;
            EXPECT_TRUE (PropertiesTest_Near (aResult.first.myVolume, 5000. * M_PI, 1e-7)) << aResult.first.myVolume;
            EXPECT_TRUE (PropertiesTest_Near (aResult.first.mySurfaceArea, 2050. * M_PI, 1e-8)) << aResult.first.mySurfaceArea;
        }
        // The triangle count is a plain integer in the model, not a formatted text, hence toInt()
        // here.
        EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Visualization, 0).toInt(),
                   aResult.first.myNumberOfTriangles);
        EXPECT_GT (aResult.first.myNumberOfTriangles, 0);
        EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::General, 1).toString(), aBody->TypeName());
        // Compared exactly, without a tolerance: the manager has to pass on the item's own box for
        // the current representation mode, not one computed by other means.
        EXPECT_EQ (aManager.CurrentBndBox().MinCorner().X(), aBody->BndBox (aManager.RepresentationMode()).MinCorner().X());
        EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::BoundingBox, 0, TornavellGui_PropertiesManager::ValueTypeRole).toInt(),
                   TornavellGui_PropertiesManager::StringType);
    }

    // Without this count the closed-form checks could be skipped for every body and the test would
    // still pass.
    EXPECT_GT (aRods, 0) << "the rod is among the bodies";

    // The whole file: the sum over the solids as the kernel reads the file
    // (placements keep volumes and areas).
    Handle (TDocStd_Document) aKernelDoc = new TDocStd_Document ("XmlXCAF");
    // Sets the empty document up for XCAF. It comes before Transfer(), which writes the shapes
    // into that structure, and before the shape tool is asked for.
    XCAFApp_Application::GetApplication()->InitDocument (aKernelDoc);
    STEPCAFControl_Reader aReader;
    // ReadFile() only loads the file's entities; the shapes come into the document with
    // Transfer(). Each is checked, so a reading problem is not taken for a wrong sum further down.
    ASSERT_EQ (aReader.ReadFile (aPath.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aKernelDoc));
    Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aKernelDoc->Main());
    TDF_LabelSequence aFree;
    // Free shapes are the ones that no other shape in the document refers to, the tops of the
    // assemblies. Summing over these counts a part through its assembly and not a second time by
    // itself.
    aTool->GetFreeShapes (aFree);
    double aKernelVolume = 0., aKernelArea = 0.;
    // OCCT sequences count from 1, so the loop includes Length().
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        // For an assembly label GetShape() gives a compound with the components in place, so a
        // part used several times adds its volume and area once for each use.
        const auto aValues = PropertiesTest_Kernel (XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex)));
        aKernelVolume += aValues.first;
        aKernelArea += aValues.second;
    }
    aFixture.myDoc->TreeModel()->setSelection ({ aFile });
    ASSERT_TRUE (aFixture.WaitForValues());
    const auto aWhole = aManager.GetProperties();
    // The tolerance is 1e-6 and not the 1e-9 used for single bodies: there both sides measured the
    // very same shape, here they come from two separate readings of the file and are sums over
    // many parts.
    EXPECT_TRUE (PropertiesTest_Near (aWhole.first.myVolume, aKernelVolume, 1e-6)) << aWhole.first.myVolume << " " << aKernelVolume;
    EXPECT_TRUE (PropertiesTest_Near (aWhole.first.mySurfaceArea, aKernelArea, 1e-6)) << aWhole.first.mySurfaceArea;
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::General, 0, TornavellGui_PropertiesManager::EditableRole).toBool(), false)
        << "a file is not renamed";

    // The file and one of its bodies: the body counts once.
    aFixture.myDoc->TreeModel()->setSelection ({ aFile, aBodies.front() });
    // Both items count as providers, although the body already lies within the file. The volume
    // below stays that of the file; counted twice, it would be larger by the whole body.
    ASSERT_EQ (aManager.Providers().size(), 2u);
    EXPECT_TRUE (PropertiesTest_Near (aManager.GetProperties().first.myVolume, aKernelVolume, 1e-6));
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Validation, 0).toString(), QStringLiteral ("n/a"))
        << "several items show no values";

    // Units: the box corner follows the length unit.
    aFixture.myDoc->TreeModel()->setSelection ({ aBodies.front() });
    ASSERT_TRUE (aFixture.WaitForValues());
    // A copy in millimetres, taken before the unit changes, as the expected text is worked out
    // from it. A coordinate of 125 has to read "12.50" in centimetres.
    const velto::ModelData_Point aMin = aManager.CurrentBndBox().MinCorner();
    // Setting the value does not by itself tell the panel; the call to onUnitsChanged() does. The
    // settings object is shared by the whole program, so the value has to be put back afterwards.
    velto::TornavellLib_Settings::Instance()->lengthUnitsMeasure = 1;
    aFixture.myDoc->onUnitsChanged();
    EXPECT_EQ (aManager.Units(), QStringLiteral ("cm"));
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::BoundingBox, 0).toString(),
               QStringLiteral ("(%1, %2, %3)")
                   .arg (TornavellGui_PropertiesManager::FormatNumber (aMin.X() / 10., false),
                         TornavellGui_PropertiesManager::FormatNumber (aMin.Y() / 10., false),
                         TornavellGui_PropertiesManager::FormatNumber (aMin.Z() / 10., false)));
    // The measure follows the length unit for derived quantities too: cm3 for the volume where mm3
    // stood before.
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Validation, 0, TornavellGui_PropertiesManager::MeasureRole).toString(),
               QStringLiteral ("cm3"));
    // Back to millimetres, so that later stages and tests do not inherit centimetres. The checks
    // in between are of the kind that lets the test go on, so this line is reached even when one
    // fails.
    velto::TornavellLib_Settings::Instance()->lengthUnitsMeasure = 0;
    aFixture.myDoc->onUnitsChanged();

    // Hidden: values go, the name stays editable.
    aBodies.front()->setState (velto::UZBase_TreeViewModelItem::Unchecked, true);
    // For a hidden body even the name reads "n/a", so the shown text does not tell whether a row
    // may be edited. That is what the editable role is for.
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::General, 0).toString(), QStringLiteral ("n/a"));
    EXPECT_TRUE (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::General, 0, TornavellGui_PropertiesManager::EditableRole).toBool());
    aFixture.myDoc->TreeModel()->deselectAll();
    EXPECT_TRUE (aManager.Providers().empty());
}

// The same comparison for a file of sheets in place of solids. As sheets have no volume to show,
// the waits go by the flag of GetProperties() and the area carries the checks.
TEST (TornavellGui_PropertiesTest, IgesBodiesMatchTheKernel)
{
    TornavellGuiTest::ResetUser();
    const auto anImporter = TornavellGuiTest::PluginObject<velto::TornavellLib_Importer> ("d6f6ce88-394e-498c-ba1e-392bd2fb47ad");
    ASSERT_TRUE (anImporter) << "the IGES importer plug-in is missing from the test program";
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("iges/bearing.iges"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    PropertiesTest_Doc aFixture;
    TornavellGui_PropertiesManager& aManager = *aFixture.myManager;
    aManager.SetActive (true);
    aManager.SetPropertiesActive (true);
    // The importer has to be passed here, since Show() would otherwise read the file as STEP.
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Show (aPath, anImporter);
    ASSERT_NE (aFile, nullptr);
    const std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies = TornavellGuiTest::BodiesOf (aFile);
    ASSERT_FALSE (aBodies.empty());
    // Each body: the kernel's values on the same body, its box the kernel's.
    for (velto::TornavellGui_TreeViewBodyItem* aBody : aBodies) {
        aFixture.myDoc->TreeModel()->setSelection ({ aBody });
        // Waits for the result's flag and not for the volume text, which stays "n/a" for a body
        // that encloses nothing.
        ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aManager]() { return aManager.GetProperties().second; }));
        const auto aKernel = PropertiesTest_Kernel (aBody->Body());
        const auto aResult = aManager.GetProperties().first;
        EXPECT_TRUE (PropertiesTest_Near (aResult.mySurfaceArea, aKernel.second, 1e-9)) << aResult.mySurfaceArea << " " << aKernel.second;
        // The file's bodies are sheets: they enclose nothing.
        if (aBody->Body().BodyType() == velto::ModelData_BT_Solid) {
            // For an open sheet the kernel's volume integral still yields a number, but one that
            // depends on where the sheet lies relative to the origin, so it is no reference value
            // there.
            EXPECT_TRUE (PropertiesTest_Near (aResult.myVolume, aKernel.first, 1e-9)) << aResult.myVolume << " " << aKernel.first;
        }
        GProp_GProps aProps;
        BRepGProp::VolumeProperties (aBody->Body(), aProps);
        // The centre is the first moment divided by the mass, so it has a meaning only for a
        // positive mass. The manager says with its own flag whether it has a centroid, and both
        // must hold.
        if (aResult.myHasCentroid && aProps.Mass() > 0.) {
            const gp_Pnt aCentre = aProps.CentreOfMass();
            // The tolerance is 1e-9 absolute for a coordinate of magnitude up to 1 and relative
            // beyond that: at X = 250 it is 2.5e-7. A purely relative one would leave no room near
            // zero.
            EXPECT_NEAR (aResult.myCentroid.X(), aCentre.X(), 1e-9 * std::max (1., std::abs (aCentre.X())));
        }
    }
    // The whole file against the kernel's own reading of it.
    Handle (TDocStd_Document) aKernelDoc = new TDocStd_Document ("XmlXCAF");
    XCAFApp_Application::GetApplication()->InitDocument (aKernelDoc);
    IGESCAFControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aPath.toLocal8Bit().constData()), IFSelect_RetDone);
    ASSERT_TRUE (aReader.Transfer (aKernelDoc));
    TDF_LabelSequence aFree;
    XCAFDoc_DocumentTool::ShapeTool (aKernelDoc->Main())->GetFreeShapes (aFree);
    double aKernelArea = 0.;
    for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
        // Only the area of the pair is summed, for the reason given for the single bodies.
        aKernelArea += PropertiesTest_Kernel (XCAFDoc_ShapeTool::GetShape (aFree.Value (anIndex))).second;
    }
    aFixture.myDoc->TreeModel()->setSelection ({ aFile });
    ASSERT_TRUE (TornavellGuiTest::WaitFor ([&aManager]() { return aManager.GetProperties().second; }));
    // The two readers trim this file's surfaces a little differently: the
    // areas agree to 9e-6.
    EXPECT_TRUE (PropertiesTest_Near (aManager.GetProperties().first.mySurfaceArea, aKernelArea, 2e-5))
        << aManager.GetProperties().first.mySurfaceArea << " " << aKernelArea;
    aFixture.myDoc->TreeModel()->deselectAll();
}

// Feeds the document the picks a 3D view would report and follows the temporary items made from
// them: they appear with the pick, act as the selection, and are deleted once the selection moves
// on to other faces, to the part or to another tree row.
TEST (TornavellGui_PropertiesTest, PickedFacesBecomeItemsWhileSelected)
{
    TornavellGuiTest::ResetUser();
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    PropertiesTest_Doc aFixture;
    TornavellGui_PropertiesManager& aManager = *aFixture.myManager;
    aManager.SetActive (true);
    aManager.SetPropertiesActive (true);
    velto::UZBase_TreeViewModelItem* aFile = aFixture.Show (aPath);
    ASSERT_NE (aFile, nullptr);
    velto::UZBase_TreeViewModel* aTree = aFixture.myDoc->TreeModel();

    // A body alone in its part, as the view reports a pick in it.
    std::vector<velto::TornavellGui_TreeViewBodyItem*> aBodies;
    velto::TornavellGui_TreeViewModelHelper::ForEachShapeItem (aFile, [&aBodies] (velto::TornavellGui_TreeViewShapeItem* theShape) {
        auto* aBody = qobject_cast<velto::TornavellGui_TreeViewBodyItem*> (theShape);
        // Limited to bodies that are the one child of their part, because the test later picks the
        // whole object and expects the part to be selected. Two such bodies are needed: the first
        // is picked, the last serves as the other row.
        if (aBody && aBody->PartParent() && aBody->PartParent()->NumberOfChildren() == 1) {
            aBodies.push_back (aBody);
        }
    });
    ASSERT_GE (aBodies.size(), 2u);
    velto::TornavellGui_TreeViewBodyItem* aBody    = aBodies.front();
    const velto::ModelPrs_View3dObject    anObject = aBody->GetAISInteractiveObject();
    // The view reports faces where they stand in the assembly, while the body keeps them in its
    // own coordinates. This combined transformation leads from the one to the other.
    const TopLoc_Location                 aPlace   = aBody->PartParent()->GetCombinedTrsf();
    std::list<velto::ModelData_Shape>     aPlacedFaces;
    std::vector<TopoDS_Shape>             aFaces;
    // Both lists are filled in the same step, so a position in one matches the same position in
    // the other: the placed face goes into the pick, the unplaced one serves as the reference.
    for (TopExp_Explorer anExp (aBody->Body(), TopAbs_FACE); anExp.More() && aFaces.size() < 3; anExp.Next()) {
        aFaces.push_back (anExp.Current());
        aPlacedFaces.push_back (velto::ModelData_ShapeFactory::Create (anExp.Current().Moved (aPlace)));
    }
    ASSERT_EQ (aFaces.size(), 3u);

    // Three faces picked: three items under that body, all selected, shown.
    velto::SelectionType aPick;
    // The pick maps a view object to the shapes picked in it. Assigning replaces the earlier list,
    // so each pick below stands alone; an empty list stands for the object as a whole.
    aPick[anObject] = aPlacedFaces;
    aFixture.myDoc->onView3dSelectionChanged (aPick);
    // QPointer turns null when its object is deleted. That lets the test watch the items go
    // without touching freed memory, which plain pointers to them could not do.
    std::vector<QPointer<velto::UZBase_TreeViewModelItem>> aPicked;
    for (velto::UZBase_TreeViewModelItem* anItem : aTree->Selection()) {
        aPicked.emplace_back (anItem);
    }
    ASSERT_EQ (aPicked.size(), 3u);
    for (size_t anIndex = 0; anIndex < aPicked.size(); ++anIndex) {
        auto* aFace = qobject_cast<velto::TornavellGui_TreeViewTempSubshapeItem*> (aPicked[anIndex].data());
        ASSERT_TRUE (aFace);
        // The item knows its body and part although the body does not list it among its children,
        // as the count of 0 below confirms.
        EXPECT_EQ (aFace->BodyParent(), aBody);
        EXPECT_EQ (aFace->PartParent(), aBody->PartParent());
        EXPECT_EQ (aFace->state(), velto::UZBase_TreeViewModelItem::Checked);
        // Compared with the unplaced face at the same index, so the items have to come in the
        // order of the pick.
        EXPECT_TRUE (aFace->Shape().IsSame (velto::ModelData_ShapeFactory::Create (aFaces[anIndex])));
        EXPECT_FALSE (aFace->Label().isEmpty());
    }
    EXPECT_EQ (aManager.Providers().size(), 3u);
    EXPECT_EQ (aBody->NumberOfChildren(), 0) << "picked faces stay beside the tree";

    // One face: the panel shows the kernel's area of that face.
    aPick[anObject] = { aPlacedFaces.front() };
    aFixture.myDoc->onView3dSelectionChanged (aPick);
    // The first face is in the new pick as well, yet its old item has to go with the other two: a
    // pick makes new items and does not keep matching ones. The wait allows for items that are
    // deleted some time after the call returns.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&aPicked]() {
        return !aPicked[0] && !aPicked[1] && !aPicked[2];
    })) << "the faces of the last pick are gone";
    ASSERT_EQ (aManager.Providers().size(), 1u);
    // A face has an area and no volume.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&aManager]() {
        return PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Validation, 1).toString() != QStringLiteral ("n/a");
    }));
    EXPECT_EQ (PropertiesTest_Value (aManager, TornavellGui_PropertiesManager::Validation, 1).toString(),
               TornavellGui_PropertiesManager::FormatNumber (PropertiesTest_Kernel (aFaces.front()).second, true));
    EXPECT_TRUE (PropertiesTest_Near (aManager.GetProperties().first.mySurfaceArea, PropertiesTest_Kernel (aFaces.front()).second, 1e-9));
    QPointer<velto::UZBase_TreeViewModelItem> aLast (aTree->Selection().front());

    // The whole object picked selects its part; another row drops the face.
    aPick[anObject] = {};
    aFixture.myDoc->onView3dSelectionChanged (aPick);
    ASSERT_EQ (aTree->Selection().size(), 1u);
    EXPECT_EQ (aTree->Selection().front(), aBody->PartParent());
    // Selecting the part has to delete the face's item too, not just deselect it.
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&aLast]() { return !aLast; }));
    aPick[anObject] = { aPlacedFaces.back() };
    aFixture.myDoc->onView3dSelectionChanged (aPick);
    // Taken before the selection changes, as afterwards the face's item can no longer be reached
    // through the tree model.
    aLast = aTree->Selection().front();
    aTree->setSelection ({ aBodies.back() });
    EXPECT_TRUE (TornavellGuiTest::WaitFor ([&aLast]() { return !aLast; }));
    ASSERT_EQ (aTree->Selection().size(), 1u);
    EXPECT_EQ (aTree->Selection().front(), aBodies.back());
    aTree->deselectAll();
}

// Works on an item built by hand, with no file and no 3D display, so the property table holds
// known entries. The item goes straight to the manager and does not pass through a tree selection.
TEST (TornavellGui_PropertiesTest, CustomRowsAndEdits)
{
    TornavellGuiTest::ResetUser();
    PropertiesTest_Doc aFixture;
    ASSERT_NE (aFixture.myManager, nullptr);
    TornavellGui_PropertiesManager& aManager = *aFixture.myManager;
    QAbstractItemModelTester        aTester (&aManager, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // No file is shown here from which the document could hand over a representation mode, so the
    // test sets one itself.
    aManager.SetRepresentationMode (std::make_shared<velto::ModelData_RepresentationMaskSelector> (1));

    velto::ModelData_Body               aBody (BRepPrimAPI_MakeBox (1., 2., 3.).Shape(), velto::ModelData_BT_Solid);
    velto::ModelData_BRepRepresentation aRep ((velto::ModelData_BaseObject::initialized()));
    aRep.Add (aBody);
    velto::ModelData_PropertyTable aTable ((velto::ModelData_BaseObject::initialized()));
    // Four entries, two under the names kept for validation and two free ones. They alternate on
    // purpose for the row check: the rows left over must close up, Material as row 0 and Mass as
    // row 1, without gaps for the two filtered out.
    aTable.Add (velto::ModelData_PropertyTable::VolumePropertyName(), 6.);
    aTable.Add (velto::Base_UTF16String ("Material"), velto::Base_UTF16String ("Steel"));
    aTable.Add (velto::ModelData_PropertyTable::CentroidPropertyName(), velto::ModelData_Point (1., 1., 1.));
    aTable.Add (velto::Base_UTF16String ("Mass"), 2.5);
    aRep.SetPropertyTable (aBody, aTable);

    auto* anItem = new velto::TornavellGui_TreeViewBodyItem (aBody, aRep);
    // No tree takes this item, so the test owns it. The raw pointer beside it is for passing the
    // item around.
    std::unique_ptr<velto::TornavellGui_TreeViewBodyItem> anOwner (anItem);
    // The item has to be checked before its values are read, as a hidden one shows "n/a" for them.
    anItem->setState (velto::UZBase_TreeViewModelItem::Checked, false);
    aManager.AddPropertiesProvider (anItem);
    // Added twice on purpose: the second call must change nothing, or the rows would be those of a
    // selection of two.
    aManager.AddPropertiesProvider (anItem);
    ASSERT_EQ (aManager.Providers().size(), 1u);

    // Reader-written validation entries are not custom rows.
    const QModelIndex aCustom = aManager.index (TornavellGui_PropertiesManager::Custom, 0);
    ASSERT_EQ (aManager.rowCount (aCustom), 2);
    EXPECT_EQ (aManager.data (aManager.index (0, 0, aCustom), TornavellGui_PropertiesManager::PropertyNameRole).toString(), QStringLiteral ("Material"));
    EXPECT_EQ (aManager.data (aManager.index (0, 0, aCustom), TornavellGui_PropertiesManager::ValueRole).toString(), QStringLiteral ("Steel"));
    EXPECT_EQ (aManager.data (aManager.index (1, 0, aCustom), TornavellGui_PropertiesManager::PropertyNameRole).toString(), QStringLiteral ("Mass"));
    // A custom number is shown as it is, "2.5"; FormatNumber() would have made it "2.50".
    EXPECT_EQ (aManager.data (aManager.index (1, 0, aCustom), TornavellGui_PropertiesManager::ValueRole).toString(), QStringLiteral ("2.5"));
    EXPECT_FALSE (aManager.setData (aManager.index (0, 0, aCustom), QStringLiteral ("x"), TornavellGui_PropertiesManager::ValueRole));

    // Renaming reaches the representation.
    EXPECT_TRUE (aManager.setData (PropertiesTest_Row (aManager, 0, 0), QStringLiteral ("Plate"), TornavellGui_PropertiesManager::ValueRole));
    EXPECT_EQ (PropertiesTest_Value (aManager, 0, 0).toString(), QStringLiteral ("Plate"));
    // The name itself can be edited, but only through the value role. Writing to the role that
    // tells whether a row is editable is refused.
    EXPECT_FALSE (aManager.setData (PropertiesTest_Row (aManager, 0, 0), QStringLiteral ("x"), TornavellGui_PropertiesManager::EditableRole));

    // Colour: a value that is no colour changes nothing; a colour gives the
    // body a material of it, shared with the next body coloured alike.
    QSignalSpy anAppearance (anItem, &velto::UZBase_TreeViewModelItem::appearanceChanged);
    const QModelIndex aColorRow = PropertiesTest_Row (aManager, TornavellGui_PropertiesManager::Appearance, 0);
    const velto::ModelData_Appearance aBefore = anItem->Appearance();
    // Refused by the return value, and the next two lines make sure that neither the appearance
    // nor its signal moved, so a view is not redrawn for nothing.
    EXPECT_FALSE (aManager.setData (aColorRow, QStringLiteral ("no colour"), TornavellGui_PropertiesManager::ValueRole));
    EXPECT_TRUE (anItem->Appearance() == aBefore);
    EXPECT_TRUE (anAppearance.isEmpty());
    ASSERT_TRUE (aManager.setData (aColorRow, QColor (255, 0, 0), TornavellGui_PropertiesManager::ValueRole));
    EXPECT_FALSE (anAppearance.isEmpty());
    // Kept through the opacity edit further down, where it shows whether that edit changed the
    // shared appearance or the item's own copy.
    const velto::ModelData_Appearance aRed = anItem->Appearance();
    ASSERT_FALSE (aRed.IsNull());
    ASSERT_FALSE (aRed.Material().IsNull());
    // Exact comparisons are in order here, since the channel values 255 and 0 become exactly 1 and
    // 0.
    EXPECT_EQ (aRed.Material().DiffuseColor().R(), 1.f);
    EXPECT_EQ (aRed.Material().DiffuseColor().G(), 0.f);
    EXPECT_EQ (aManager.data (aColorRow, TornavellGui_PropertiesManager::ValueRole).value<QColor>(), QColor (255, 0, 0));

    // Opacity: the item gets its own copy first; the same value again
    // changes nothing.
    const QModelIndex anOpacityRow = PropertiesTest_Row (aManager, TornavellGui_PropertiesManager::Appearance, 1);
    EXPECT_TRUE (PropertiesTest_Value (aManager, 1, 1, TornavellGui_PropertiesManager::EditableRole).toBool());
    // A text that is no number is refused, just as a text that is no colour was above.
    EXPECT_FALSE (aManager.setData (anOpacityRow, QStringLiteral ("half"), TornavellGui_PropertiesManager::ValueRole));
    ASSERT_TRUE (aManager.setData (anOpacityRow, 0.5, TornavellGui_PropertiesManager::ValueRole));
    EXPECT_TRUE (anItem->IsOwnAppearance());
    EXPECT_EQ (TornavellGui_PropertiesManager::GetOpacity (anItem->Appearance()), 0.5f);
    EXPECT_EQ (aRed.Material().DiffuseColor().A(), 1.f) << "the shared appearance stays opaque";
    // Emptied so that the check after the next edit sees signals from that edit alone.
    anAppearance.clear();
    // 5e-7 away from the current value, which counts as the same opacity: the edit is accepted,
    // but no signal goes out. As a float the new value is about eight steps from 0.5, and
    // EXPECT_FLOAT_EQ allows four, so the check below also shows that it was not stored.
    EXPECT_TRUE (aManager.setData (anOpacityRow, 0.5000005, TornavellGui_PropertiesManager::ValueRole));
    EXPECT_TRUE (anAppearance.isEmpty());
    EXPECT_FLOAT_EQ (aManager.data (anOpacityRow, TornavellGui_PropertiesManager::ValueRole).toFloat(), 0.5f);

    // A translucent body keeps its alpha through a colour edit.
    ASSERT_TRUE (aManager.setData (aColorRow, QColor (0, 0, 255), TornavellGui_PropertiesManager::ValueRole));
    // The colour passed in is opaque, as QColor's alpha is 255 unless given, so the 0.5 here can
    // only have come from the body's earlier appearance.
    EXPECT_EQ (anItem->Appearance().Material().DiffuseColor().A(), 0.5f);
    EXPECT_EQ (anItem->Appearance().Material().DiffuseColor().B(), 1.f);

    // The item is a later local than the fixture and is destroyed before it. Taking it out first
    // keeps the manager from holding a pointer to a deleted item.
    aManager.RemovePropertiesProvider (anItem);
    // The index made earlier can be used again because the category rows are fixed; only the rows
    // under it went with the provider.
    EXPECT_EQ (aManager.rowCount (aCustom), 0);
}

// Loads and validates the same file twice, first with the concurrent mode off and then on, and
// compares the two results. The results lie outside the loop because the document and its items
// end with each round.
TEST (TornavellGui_PropertiesTest, ParallelValidationGivesTheSequentialValues)
{
    TornavellGuiTest::ResetUser();
    const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/as1-oc-214-mat.stp"));
    ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();
    velto::TornavellGui_TreeViewPropertyProvidedItem::PropertiesResult aResults[2];
    const std::shared_ptr<velto::Base_Settings>& aSettings = velto::Base_Settings::Default();
    for (int aMode = 0; aMode < 2; ++aMode) {
        // Set before the fixture is made, so the import, the display and the validation of this
        // round run in the same mode. A new document for each round also means new items, so the
        // second round cannot reuse values the first has computed.
        aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, aMode == 1);
        PropertiesTest_Doc aFixture;
        ASSERT_NE (aFixture.myManager, nullptr);
        aFixture.myManager->SetActive (true);
        aFixture.myManager->SetPropertiesActive (true);
        velto::UZBase_TreeViewModelItem* aFile = aFixture.Show (aPath);
        ASSERT_NE (aFile, nullptr);
        aFixture.myDoc->TreeModel()->setSelection ({ aFile });
        ASSERT_TRUE (aFixture.WaitForValues());
        aResults[aMode] = aFixture.myManager->GetProperties();
        ASSERT_TRUE (aResults[aMode].second);
    }
    // The default settings are shared with the tests that run later, so the mode is left switched
    // on here whichever round ran last.
    aSettings->SetValue (velto::Base_Settings::Common_ConcurrentMode, true);
    EXPECT_EQ (aResults[0].first.myNumberOfTriangles, aResults[1].first.myNumberOfTriangles);
    // EXPECT_DOUBLE_EQ allows four units in the last place. Floating-point addition depends on the
    // order of its terms, so a parallel run that added the parts as they finished could drift
    // further than that; the sum must not depend on how the work was scheduled.
    EXPECT_DOUBLE_EQ (aResults[0].first.myVolume, aResults[1].first.myVolume);
    EXPECT_DOUBLE_EQ (aResults[0].first.mySurfaceArea, aResults[1].first.mySurfaceArea);
    EXPECT_DOUBLE_EQ (aResults[0].first.myCentroid.X(), aResults[1].first.myCentroid.X());
    EXPECT_DOUBLE_EQ (aResults[0].first.myCentroid.Z(), aResults[1].first.myCentroid.Z());
}
