// Structure items over real model data: body and poly items (labels, icons,
// boxes, the properties state machine and values through the cache), part
// items that own their shapes per representation, model-object, assembly
// and file items, and the tree path helpers.

#include <TornavellGuiTest.hxx>

#include <TornavellGui_AISInteractiveObjectOwner.hxx>
#include <TornavellGui_AndroidTreeViewModel.hxx>
#include <TornavellGui_DesktopTreeViewBodyFilter.hxx>
#include <TornavellGui_DesktopTreeViewModel.hxx>
#include <TornavellGui_SceneGraphBrowser.hxx>
#include <TornavellGui_Helper.hxx>
#include <TornavellGui_TreeViewAssemblyItem.hxx>
#include <TornavellGui_TreeViewBodyItem.hxx>
#include <TornavellGui_TreeViewFileItem.hxx>
#include <TornavellGui_TreeViewModelHelper.hxx>
#include <TornavellGui_TreeViewPartItem.hxx>
#include <TornavellGui_TreeViewPolyItem.hxx>
#include <TornavellGui_TreeViewSubshapeItem.hxx>
#include <TornavellGui_TreeViewTempSubshapeItem.hxx>
#include <TornavellGui_ValidationPropertiesCache.hxx>

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationNameSelector.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <Base_ProgressStatus.hxx>
#include <TornavellLib_Application.hxx>
#include <TornavellLib_Document.hxx>
#include <TornavellLib_FileData.hxx>
#include <TornavellLib_Importer.hxx>
#include <TornavellLib_PluginCache.hxx>
#include <UZBase_TreeViewModel.hxx>
#include <UZBase_TreeViewModelRootItem.hxx>

#include <AIS_Shape.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TCollection_AsciiString.hxx>
#include <TDF_LabelSequence.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <BRep_Builder.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Ax2.hxx>

#include <QAbstractItemModelTester>
#include <QFileInfo>
#include <QPointer>
#include <QSignalSpy>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

namespace {

using velto::ModelData_Body;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Box;
using velto::ModelData_Point;
using velto::TornavellGui_TreeViewBodyItem;
using velto::TornavellGui_TreeViewPartItem;
using velto::TornavellGui_TreeViewShapeItem;
using velto::UZBase_TreeViewModelItem;
// A representation mode is a shared pointer to a selector. A default one is null, and the tests
// pass it where no representation is meant.
typedef velto::TornavellGui_TreeViewPropertyProvidedItem::RepMode StructureItemsTest_RepMode;

// Makes a new selector at each call, so two results are different pointers with equal content.
// Items therefore have to compare modes with IsEqual() and not by address.
StructureItemsTest_RepMode StructureItemsTest_BRepMode()
{
    return std::make_shared<velto::ModelData_RepresentationMaskSelector> (1);
}

// Holds a kernel shape together with the body and the representation made from it. The tests build
// items on the members and use the shape to get the kernel's own numbers for comparison.
struct StructureItemsTest_Body
{
    // The body's type is taken as given and not worked out from the shape, which lets a box pass
    // for a wireframe or a sheet. The tag initialized() makes a usable representation where a
    // plain default one would be null.
    explicit StructureItemsTest_Body (const TopoDS_Shape& theShape, velto::ModelData_BodyType theType = velto::ModelData_BT_Solid)
        : myShape (theShape),
          myBody (theShape, theType),
          myRep (velto::ModelData_BaseObject::initialized())
    {
        // Names and appearances of a body are kept in the representation, so the body has to be
        // part of it before an item edits them.
        myRep.Add (myBody);
    }

    TopoDS_Shape                 myShape;
    ModelData_Body               myBody;
    ModelData_BRepRepresentation myRep;
};

bool StructureItemsTest_Near (double theA, double theB, double theRelative)
{
    return std::abs (theA - theB) <= theRelative * std::max (std::abs (theA), std::abs (theB));
}

} // namespace

TEST (TornavellGui_StructureItems, BodyTypeNamesIconsAndLabels)
{
    // A body type with the name and the icon expected for it.
    struct Case
    {
        velto::ModelData_BodyType myType;
        const char*               myTypeName;
        const char*               myIcon;
    };
    const Case aCases[] = {
        { velto::ModelData_BT_Acorn, "Acorn Body", "image://imageprovider/icon-L2STRUCTUREPANEL-vertex" },
        { velto::ModelData_BT_Wireframe, "Wireframe Body", "image://imageprovider/icon-L2STRUCTUREPANEL-wireframe" },
        { velto::ModelData_BT_Sheet, "Sheet Body", "image://imageprovider/icon-L2STRUCTUREPANEL-shell" },
        { velto::ModelData_BT_Solid, "Solid Body", "image://imageprovider/icon-L2STRUCTUREPANEL-solid" },
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.myTypeName);
        // The shape is the same box in each round, so only the type passed here can make the name
        // and the icon differ.
        StructureItemsTest_Body       aData (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), aCase.myType);
        TornavellGui_TreeViewBodyItem anItem (aData.myBody, aData.myRep);
        EXPECT_EQ (anItem.TypeName(), QString::fromLatin1 (aCase.myTypeName));
        EXPECT_EQ (anItem.IconPath(), QString::fromLatin1 (aCase.myIcon));
        // Nameless bodies show their kind.
        EXPECT_EQ (anItem.Label(), anItem.TypeName());
        // The type ids are checked as plain numbers: bodies give 888833, subshapes 888844, picked
        // subshapes 888822 and files 888855. They have to stay distinct.
        EXPECT_EQ (anItem.TypeId(), 888833);
        // An ASSERT, because the next line dereferences the mode.
        ASSERT_TRUE (anItem.FirstRepMode());
        EXPECT_TRUE (anItem.FirstRepMode()->IsEqual (*StructureItemsTest_BRepMode()));
    }

    // A null body has no kind: empty names and the bare icon template.
    TornavellGui_TreeViewBodyItem aNull ((ModelData_Body()), ModelData_BRepRepresentation());
    EXPECT_TRUE (aNull.TypeName().isEmpty());
    EXPECT_TRUE (aNull.Label().isEmpty());
    EXPECT_EQ (aNull.IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-%1"));
    // There is no body to carry a name, so the rename must report failure rather than pretend to
    // have worked.
    EXPECT_FALSE (aNull.Rename (QStringLiteral ("x")));

    // Renames go into the representation; the same name again still
    // succeeds and is announced.
    StructureItemsTest_Body       aData (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    TornavellGui_TreeViewBodyItem anItem (aData.myBody, aData.myRep);
    QSignalSpy                    aSpy (&anItem, &UZBase_TreeViewModelItem::labelChanged);
    // The accented letter checks that a name outside ASCII survives the way into the
    // representation's string and back.
    EXPECT_TRUE (anItem.Rename (QStringLiteral ("Bolt \u00e9")));
    EXPECT_EQ (anItem.Label(), QStringLiteral ("Bolt \u00e9"));
    EXPECT_TRUE (anItem.Rename (QStringLiteral ("Bolt \u00e9")));
    EXPECT_EQ (aSpy.count(), 2);
    anItem.SetLabel (QStringLiteral ("Nut"));
    // The name is read from the representation and not from the item, which shows that SetLabel()
    // wrote to the model and did not only change the item's text.
    EXPECT_EQ (velto::TornavellGui_Helper::ToQString (aData.myRep.Name (aData.myBody)), QStringLiteral ("Nut"));

    // Appearance lives in the representation too.
    velto::ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f));
    EXPECT_TRUE (anItem.SetAppearance (aRed, true));
    EXPECT_TRUE (anItem.IsOwnAppearance());
    EXPECT_TRUE (anItem.Appearance() == aRed);
    // After clearing, the appearance is null and not some default colour.
    anItem.ClearAppearance();
    EXPECT_TRUE (anItem.Appearance().IsNull());
}

TEST (TornavellGui_StructureItems, SubshapeItemsLabelsEditsAndValues)
{
    const TopoDS_Shape      aBox = BRepPrimAPI_MakeBox (gp_Pnt (1., 2., 3.), 10., 20., 30.).Shape();
    StructureItemsTest_Body aData (aBox);
    std::vector<velto::ModelData_Shape> aFaces, aShells;
    // The explorer visits the faces in a fixed order and meets each face of a box once, so the
    // index into aFaces stands for the same face throughout the test.
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (velto::ModelData_ShapeFactory::Create (anExp.Current()));
    }
    for (TopExp_Explorer anExp (aBox, TopAbs_SHELL); anExp.More(); anExp.Next()) {
        aShells.push_back (velto::ModelData_ShapeFactory::Create (anExp.Current()));
    }
    ASSERT_EQ (aFaces.size(), 6u);
    ASSERT_EQ (aShells.size(), 1u);
    typedef velto::TornavellGui_TreeViewSubshapeItem SubItem;
    const gp_Trsf                                    aMove = gp_Trsf();
    gp_Trsf                                          aShift;
    aShift.SetTranslation (gp_Vec (100., 0., 0.));

    // Four faces and a shell under one body of a part: numbers for the
    // faces only.
    auto* aPart = new TornavellGui_TreeViewPartItem (velto::ModelData_Part (aData.myRep, velto::Base_UTF16String ("p")));
    // The part, the body and the subshape items form one tree in which parents own their children.
    // They are made with new for that reason, and deleting aPart at the end frees them all. The
    // items on the stack below are never added to a parent.
    auto* aBody = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
    aPart->AddChild (aBody);
    std::vector<SubItem*> aSubs;
    for (size_t anIndex = 0; anIndex < 4; ++anIndex) {
        // Four of the six faces go in, each placed 100 further along X; faces 4 and 5 are left out
        // for the checks that need a face the body does not list.
        aSubs.push_back (new SubItem (aFaces[anIndex], TopLoc_Location (aShift), aData.myRep));
    }
    aSubs.push_back (new SubItem (aShells[0], TopLoc_Location (aMove), aData.myRep));
    for (SubItem* aSub : aSubs) {
        aBody->AddChild (aSub);
    }
    // The number is the place among siblings of the same kind, counted from 1: index 2 is "Face3".
    // The shell is the only one of its kind and gets none.
    EXPECT_EQ (aSubs[2]->Label(), QStringLiteral ("Face3"));
    EXPECT_EQ (aSubs[4]->Label(), QStringLiteral ("Shell"));
    EXPECT_EQ (aSubs[0]->TypeName(), QStringLiteral ("Face"));
    EXPECT_EQ (aSubs[0]->IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-face"));
    EXPECT_EQ (aSubs[0]->TypeId(), 888844);
    EXPECT_FALSE (aSubs[0]->isSearchable());
    // Both parents are found by going up the tree from the face, through the body to the part.
    EXPECT_EQ (aSubs[0]->PartParent(), aPart);
    EXPECT_EQ (aSubs[0]->BodyParent(), aBody);
    // The state is the part's.
    EXPECT_EQ (aSubs[0]->state(), aPart->state());
    SubItem aLonely (aFaces[5], TopLoc_Location(), aData.myRep);
    EXPECT_EQ (aLonely.state(), UZBase_TreeViewModelItem::Unchecked) << "no part";
    EXPECT_EQ (aLonely.Label(), QStringLiteral ("Face")) << "no parent, no number";
    {
        auto* aSingle = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
        auto* anOnly  = new SubItem (aFaces[5], TopLoc_Location(), aData.myRep);
        // A body with just one face: having a parent is not enough for a number, there must be a
        // second sibling of the kind.
        aSingle->AddChild (anOnly);
        EXPECT_EQ (anOnly->Label(), QStringLiteral ("Face"));
        // Frees the face item as well, since the body owns it.
        delete aSingle;
    }

    // The box of a face under its placement; the values computed at once.
    Bnd_Box aKernelBox;
    // The kernel moves the face by the same shift as the item, so both boxes lie around X = 101 to
    // 111 or on one of these ends. Add() widens the box by the shape's tolerance, hence the 1e-6
    // in the comparison.
    BRepBndLib::Add (static_cast<const TopoDS_Shape&> (aFaces[1]).Moved (TopLoc_Location (aShift)), aKernelBox);
    const ModelData_Box aBoxOfFace = aSubs[1]->BndBox (StructureItemsTest_BRepMode());
    double aX0, aY0, aZ0, aX1, aY1, aZ1;
    aKernelBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
    EXPECT_NEAR (aBoxOfFace.MinCorner().X(), aX0, 1e-6);
    EXPECT_NEAR (aBoxOfFace.MaxCorner().X(), aX1, 1e-6);
    EXPECT_NEAR (aBoxOfFace.MaxCorner().Z(), aZ1, 1e-6);
    GProp_GProps anArea;
    // The area is taken from the face without its placement, as a shift does not change it.
    BRepGProp::SurfaceProperties (aFaces[1], anArea);
    // No mode, no request and no cache are needed here, unlike for a body: the values of a
    // subshape come complete from the first call.
    const auto aValues = aSubs[1]->GetProperties (StructureItemsTest_RepMode());
    EXPECT_TRUE (aValues.second);
    EXPECT_TRUE (StructureItemsTest_Near (aValues.first.mySurfaceArea, anArea.Mass(), 1e-9));
    // The outline is for the B-rep only.
    EXPECT_TRUE (aSubs[1]->VisualBndBox (std::make_shared<velto::ModelData_RepresentationMaskSelector> (2)).IsNull());
    // The second call must return the very same object, so the outline is built once and then
    // kept.
    const velto::ModelPrs_View3dObject anOutline = aSubs[1]->VisualBndBox (StructureItemsTest_BRepMode());
    EXPECT_FALSE (anOutline.IsNull());
    EXPECT_TRUE (anOutline == aSubs[1]->VisualBndBox (StructureItemsTest_BRepMode()));

    // A renamed face is renamed in the representation: a second item of the
    // same face shows it.
    EXPECT_TRUE (aSubs[3]->Rename (QStringLiteral ("Top")));
    EXPECT_EQ (aSubs[3]->Label(), QStringLiteral ("Top"));
    // This item has no parent and no shift. It shares only the face and the representation with
    // the renamed one, so the name can reach it no other way.
    SubItem aSecond (aFaces[3], TopLoc_Location(), aData.myRep);
    EXPECT_EQ (aSecond.Label(), QStringLiteral ("Top"));

    // A picked face: beside the tree, under its body, always shown.
    velto::TornavellGui_TreeViewTempSubshapeItem aPicked (aFaces[3], TopLoc_Location(), aData.myRep);
    // SetBody() links the picked item to its body without making it a child. It finds its part
    // through the body, and the body still counts five children.
    aPicked.SetBody (aBody);
    EXPECT_EQ (aPicked.TypeId(), 888822);
    EXPECT_EQ (aPicked.state(), UZBase_TreeViewModelItem::Checked);
    EXPECT_EQ (aPicked.PartParent(), aPart);
    EXPECT_EQ (aPicked.Label(), QStringLiteral ("Top"));
    EXPECT_EQ (aBody->NumberOfChildren(), 5);
    velto::TornavellGui_TreeViewTempSubshapeItem aPlain (aFaces[4], TopLoc_Location(), aData.myRep);
    // Face 4 was never added to the body, so no place among its children can be found and the
    // label stays without a number.
    aPlain.SetBody (aBody);
    EXPECT_EQ (aPlain.Label(), QStringLiteral ("Face")) << "not among the body's children";

    // Appearances: a face's own; a solid body's from its solids, the last
    // one that has one.
    const velto::ModelData_Appearance aRed (velto::ModelData_Color (1.f, 0.f, 0.f));
    EXPECT_TRUE (aSubs[0]->SetAppearance (aRed, true));
    // Comparing Impl() asks for the identical appearance object. An equal red in another object
    // would not do.
    EXPECT_TRUE (aData.myRep.Appearance (aFaces[0]).Impl() == aRed.Impl());
    aSubs[0]->ClearAppearance();
    EXPECT_TRUE (aData.myRep.Appearance (aFaces[0]).IsNull());
    const velto::ModelData_Appearance aGreen (velto::ModelData_Color (0.f, 1.f, 0.f));
    const velto::ModelData_Appearance aBlue (velto::ModelData_Color (0.f, 0.f, 1.f));
    const TopoDS_Shape      aSecondSolid = BRepPrimAPI_MakeBox (gp_Pnt (50., 0., 0.), 1., 1., 1.).Solid();
    TopoDS_Compound         aTwo;
    BRep_Builder            aBuilder;
    // The compound has to be made before shapes can be added to it.
    aBuilder.MakeCompound (aTwo);
    aBuilder.Add (aTwo, TopoDS::Solid (BRepPrimAPI_MakeBox (1., 1., 1.).Solid()));
    aBuilder.Add (aTwo, aSecondSolid);
    StructureItemsTest_Body aSolids (aTwo);
    std::vector<velto::ModelData_Shape> aChildren;
    // The iterator gives the direct children of the body, here its two solids, in the order in
    // which they were added.
    for (velto::ModelData_Shape::Iterator anIt (aSolids.myBody); anIt.HasNext();) {
        aChildren.push_back (anIt.Next());
    }
    ASSERT_EQ (aChildren.size(), 2u);
    aSolids.myRep.SetAppearance (aSolids.myBody, aRed);
    SubItem aSolidBody (aSolids.myBody, TopLoc_Location(), aSolids.myRep);
    EXPECT_EQ (aSolidBody.TypeName(), QStringLiteral ("Solid Body"));
    // As long as no solid has an appearance, the body's own red is shown.
    EXPECT_TRUE (aSolidBody.Appearance().Impl() == aRed.Impl());
    aSolids.myRep.SetAppearance (aChildren[0], aGreen);
    aSolids.myRep.SetAppearance (aChildren[1], aBlue);
    // Both solids are coloured now, and the second one, blue, wins over the first one's green and
    // over the red still set on the body.
    EXPECT_TRUE (aSolidBody.Appearance().Impl() == aBlue.Impl());
    delete aPart;
}

TEST (TornavellGui_StructureItems, PolyItemsByKind)
{
    // Polygonal items are told apart by the name of their representation, where a B-rep item uses
    // the mask.
    const StructureItemsTest_RepMode aMode = std::make_shared<velto::ModelData_RepresentationNameSelector> (
        velto::Base_UTF16String ("Fine"));
    velto::ModelData_IndexedTriangleSet aTriangles ((velto::ModelData_BaseObject::initialized()));
    // A right triangle with legs of 2 and 3, so its area is 2 * 3 / 2 = 3. The same three points
    // serve for the line set.
    const ModelData_Point               aCorners[] = { ModelData_Point (0., 0., 0.), ModelData_Point (2., 0., 0.),
                                                       ModelData_Point (0., 3., 0.) };
    aTriangles.AddCoordinates (aCorners, 3);
    velto::ModelData_PolyLineSet aLines ((velto::ModelData_BaseObject::initialized()));
    aLines.AddPolyLine (aCorners, 3);

    velto::TornavellGui_TreeViewPolyItem aTriangleItem (aTriangles, velto::ModelData_PolyRepresentation(), aMode);
    velto::TornavellGui_TreeViewPolyItem aLineItem (aLines, velto::ModelData_PolyRepresentation(), aMode);
    // A null set has no kind, so its label and its icon are expected to be empty.
    velto::TornavellGui_TreeViewPolyItem aNullItem (velto::ModelData_PolyVertexSet(),
                                                    velto::ModelData_PolyRepresentation(), aMode);
    EXPECT_EQ (aTriangleItem.Label(), QStringLiteral ("Triangle Set"));
    // The Properties panel's Type of the row: its kind, not empty.
    EXPECT_EQ (aTriangleItem.TypeName(), QStringLiteral ("Triangle Set"));
    EXPECT_EQ (aLineItem.TypeName(), QStringLiteral ("Line Set"));
    // Unlike the body icons, the icons of polygonal items end with a colour.
    EXPECT_EQ (aTriangleItem.IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-triangleset/#808080"));
    EXPECT_EQ (aLineItem.Label(), QStringLiteral ("Line Set"));
    EXPECT_EQ (aLineItem.IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-lineset/#808080"));
    EXPECT_TRUE (aNullItem.Label().isEmpty());
    EXPECT_TRUE (aNullItem.IconPath().isEmpty());
    EXPECT_FALSE (aTriangleItem.isSearchable());

    // The box of the set's points under the part's placement.
    aTriangleItem.UpdateBndBox (velto::ModelData_Transformation (velto::ModelData_Vector (10., 0., 0.)));
    // The X range 0 to 2 is shifted by 10 to give 10 to 12, while Y keeps its range 0 to 3.
    const ModelData_Box aBox = aTriangleItem.BndBox (aMode);
    EXPECT_DOUBLE_EQ (aBox.MinCorner().X(), 10.);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().X(), 12.);
    EXPECT_DOUBLE_EQ (aBox.MaxCorner().Y(), 3.);

    // Triangles give area and count; lines give nothing and end failed.
    std::unique_ptr<TornavellGui_TreeViewPartItem> aPart (new TornavellGui_TreeViewPartItem (velto::ModelData_SceneGraphElement()));
    // New items are made on the same sets because the part will own and delete its children, which
    // the items on the stack above would not survive.
    auto* aTriangleChild = new velto::TornavellGui_TreeViewPolyItem (aTriangles, velto::ModelData_PolyRepresentation(), aMode);
    auto* aLineChild     = new velto::TornavellGui_TreeViewPolyItem (aLines, velto::ModelData_PolyRepresentation(), aMode);
    aPart->AddChildren ({ aTriangleChild, aLineChild });
    // Values are computed only once the part reports that its objects for this mode are finished.
    // Without this call both children would stay in the state ShouldBeComputed.
    aPart->AISComputationFinished (aMode);
    velto::TornavellGui_ValidationPropertiesCache aCache;
    for (TornavellGui_TreeViewShapeItem* aChild : { static_cast<TornavellGui_TreeViewShapeItem*> (aTriangleChild),
                                                    static_cast<TornavellGui_TreeViewShapeItem*> (aLineChild) }) {
        // The request has to come first; ComputeProperties() on an item nobody asked for would
        // find nothing to do.
        aChild->PropertiesShouldBeComputed();
        aChild->ComputeProperties (aCache);
    }
    EXPECT_EQ (aTriangleChild->GetPropertiesComputingState(), TornavellGui_TreeViewPartItem::ComputationFinished);
    auto aValues = aTriangleChild->GetProperties (aMode);
    EXPECT_TRUE (aValues.second);
    EXPECT_EQ (aValues.first.myNumberOfTriangles, 1);
    EXPECT_DOUBLE_EQ (aValues.first.mySurfaceArea, 3.);
    // A negative volume means that there is no value. The triangle has an area but encloses
    // nothing.
    EXPECT_LT (aValues.first.myVolume, 0.);
    EXPECT_EQ (aLineChild->GetPropertiesComputingState(), TornavellGui_TreeViewPartItem::ComputationFailed);
    // The flag says that the work has ended and not that it succeeded: a failed item counts as
    // complete, so nobody keeps waiting for it.
    EXPECT_TRUE (aLineChild->GetProperties (aMode).second);
}

TEST (TornavellGui_StructureItems, PropertiesStateMachine)
{
    typedef TornavellGui_TreeViewPartItem P;
    StructureItemsTest_Body        aData (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    TornavellGui_TreeViewBodyItem  anItem (aData.myBody, aData.myRep);
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::NotComputed);

    // Each step moves only from its expected state.
    EXPECT_FALSE (anItem.PropertiesComputationStarted());
    // Finishing something that was never started is ignored, and the state stays NotComputed.
    anItem.PropertiesComputationFinished();
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::NotComputed);
    anItem.PropertiesShouldBeComputed();
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::ShouldBeComputed);
    // A request can be withdrawn as long as the computation has not started.
    anItem.PropertiesShouldntBeComputed();
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::NotComputed);
    anItem.PropertiesShouldBeComputed();
    // Only the first start succeeds. The second one gets false, so of two callers just one does
    // the work.
    EXPECT_TRUE (anItem.PropertiesComputationStarted());
    EXPECT_FALSE (anItem.PropertiesComputationStarted());
    // While the computation runs the values may be asked for, but they are reported as not
    // complete.
    EXPECT_FALSE (anItem.GetProperties (StructureItemsTest_BRepMode()).second);
    anItem.PropertiesComputationFailed();
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::ComputationFailed);
    EXPECT_TRUE (anItem.GetProperties (StructureItemsTest_BRepMode()).second);
    // Done is done: a new request does not restart it.
    anItem.PropertiesShouldBeComputed();
    EXPECT_EQ (anItem.GetPropertiesComputingState(), P::ComputationFailed);

    // Without records: initial values, not complete, setters do nothing.
    TornavellGui_TreeViewShapeItem aBare;
    // A plain shape item has no representation and so no record to write to. The values, the
    // request and the object given here must all be dropped without creating one.
    aBare.SetProperties (velto::TornavellLib_Helper::ValidationProperties());
    aBare.PropertiesShouldBeComputed();
    EXPECT_EQ (aBare.GetPropertiesComputingState(), P::NotComputed);
    EXPECT_FALSE (aBare.GetProperties (StructureItemsTest_BRepMode()).second);
    aBare.SetAISInteractiveObject (velto::ModelPrs_View3dObject(), StructureItemsTest_BRepMode());
    EXPECT_EQ (aBare.NumberOfRepModes(), 0u);
}

TEST (TornavellGui_StructureItems, BodyValuesMatchTheKernel)
{
    // A placed part, a body moved by the manipulator: the centroid follows
    // both without recomputing, the rest stays.
    StructureItemsTest_Body aData (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (1., 2., 3.), gp_Dir (0., 1., 1.)), 2.5, 7.).Shape());
    velto::ModelData_Part     aPartElement (aData.myRep, velto::Base_UTF16String ("Cylinder"));
    velto::ModelData_Assembly aRoot ((velto::ModelData_BaseObject::initialized()));
    // The instance places the part 100 along X. The body's shape itself is not moved, so this
    // shift can enter the results only through the tree.
    const velto::ModelData_Instance& anInstance =
        aRoot.AddInstance (aPartElement, velto::ModelData_Transformation (velto::ModelData_Vector (100., 0., 0.)));

    // The tree is put together by hand as assembly, part and body. The assembly item is the root
    // and owns the others, so its pointer alone frees them.
    std::unique_ptr<velto::TornavellGui_TreeViewAssemblyItem> anAssembly (new velto::TornavellGui_TreeViewAssemblyItem (aRoot));
    auto* aPart = new TornavellGui_TreeViewPartItem (anInstance);
    auto* aBody = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
    anAssembly->AddChild (aPart);
    aPart->AddChild (aBody);
    EXPECT_EQ (aBody->PartParent(), aPart);

    // The box equals the kernel's tightest: neither tolerance nor
    // triangulation widens it.
    Bnd_Box aKernelBox;
    // The axis of the cylinder is tilted, so its exact box does not follow from the corner points
    // of the shape. The two false arguments switch off the use of the triangulation and of the
    // shape's tolerance.
    BRepBndLib::AddOptimal (aData.myShape, aKernelBox, false, false);
    aBody->UpdateBndBox (velto::ModelData_Transformation());
    const ModelData_Box aBox = aBody->BndBoxWithoutTrsf (StructureItemsTest_BRepMode());
    const ModelData_Box aKernel (aKernelBox);
    // The two corners, 0 and 1, are compared one coordinate at a time.
    for (int aCorner = 0; aCorner < 2; ++aCorner) {
        EXPECT_NEAR (aBox.Corner (aCorner).X(), aKernel.Corner (aCorner).X(), 1e-9);
        EXPECT_NEAR (aBox.Corner (aCorner).Y(), aKernel.Corner (aCorner).Y(), 1e-9);
        EXPECT_NEAR (aBox.Corner (aCorner).Z(), aKernel.Corner (aCorner).Z(), 1e-9);
    }
    // The same box again, or one within the tolerance, is not announced.
    QSignalSpy aBoxSpy (aBody, &velto::TornavellGui_TreeViewPropertyProvidedItem::bndBoxChanged);
    // The spy was made after the first update, so it would see only a repeated announcement.
    aBody->UpdateBndBox (velto::ModelData_Transformation());
    ModelData_Box aNudged = aBox;
    // A shift of 5e-8 is small enough to count as the same box, so no signal may follow.
    aNudged.MaxCorner().X() += 5e-8;
    aBody->SetBndBox (aNudged);
    EXPECT_TRUE (aBoxSpy.isEmpty());

    // Requested, but the part's objects are still being built: it waits.
    velto::TornavellGui_ValidationPropertiesCache aCache;
    aBody->PropertiesShouldBeComputed();
    // The part's objects are not finished yet, so the call returns without computing. The request
    // stays in place and the cache gets no entry.
    aBody->ComputeProperties (aCache);
    EXPECT_EQ (aBody->GetPropertiesComputingState(), TornavellGui_TreeViewPartItem::ShouldBeComputed);
    EXPECT_FALSE (aCache.HasEntry (aBody));

    aPart->AISComputationFinished (StructureItemsTest_BRepMode());
    // The request made before is still standing, so the same call now does the work without a
    // second request.
    aBody->ComputeProperties (aCache);
    const auto aResult = aBody->GetProperties (StructureItemsTest_BRepMode());
    ASSERT_TRUE (aResult.second);

    GProp_GProps aVolume, anArea;
    // The reference values are those of the unplaced shape. Volume and area do not depend on the
    // placement, so they can be compared directly.
    BRepGProp::VolumeProperties (aData.myShape, aVolume);
    BRepGProp::SurfaceProperties (aData.myShape, anArea);
    EXPECT_TRUE (StructureItemsTest_Near (aResult.first.myVolume, aVolume.Mass(), 1e-9)) << aResult.first.myVolume;
    EXPECT_TRUE (StructureItemsTest_Near (aResult.first.mySurfaceArea, anArea.Mass(), 1e-9)) << aResult.first.mySurfaceArea;
    ASSERT_TRUE (aResult.first.myHasCentroid);
    const gp_Pnt aCentre = aVolume.CentreOfMass();
    // The centroid is given in the coordinates of the assembly: the kernel's X plus the 100 of the
    // instance, with Y and Z as they are.
    EXPECT_TRUE (StructureItemsTest_Near (aResult.first.myCentroid.X(), aCentre.X() + 100., 1e-9));
    EXPECT_TRUE (StructureItemsTest_Near (aResult.first.myCentroid.Y(), aCentre.Y(), 1e-9));
    EXPECT_TRUE (StructureItemsTest_Near (aResult.first.myCentroid.Z(), aCentre.Z(), 1e-9));

    // A manipulator move: the cached values, the centroid moved.
    auto anEntry = aCache.GetProperties (aBody);
    anEntry->second.myVolume = 1.; // proves the value comes from the entry
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0., 0., -50.));
    // This places the body in addition to its instance, as a move by the manipulator does, and the
    // flag given here is the one that GetChangedLoc() returns below.
    aBody->SetChangedLoc (TopLoc_Location (aMove), true);
    // DoComputeProperties() is called directly, as the state is already final and a new request
    // would not restart it.
    const auto aMoved = aBody->DoComputeProperties (aCache);
    EXPECT_EQ (aMoved.myVolume, 1.);
    EXPECT_TRUE (StructureItemsTest_Near (aMoved.mySurfaceArea, anArea.Mass(), 1e-9));
    // Both moves are in the centroid: X keeps the 100 of the instance, and Z has gone down by the
    // 50 of the manipulator. The area is unchanged, as a shift has no effect on it.
    EXPECT_TRUE (StructureItemsTest_Near (aMoved.myCentroid.X(), aCentre.X() + 100., 1e-9));
    EXPECT_TRUE (StructureItemsTest_Near (aMoved.myCentroid.Z(), aCentre.Z() - 50., 1e-9));
    EXPECT_TRUE (aBody->GetChangedLoc().second);
}

TEST (TornavellGui_StructureItems, ObjectsOwnersAndMovedBoxes)
{
    StructureItemsTest_Body       aData (BRepPrimAPI_MakeBox (1., 2., 3.).Shape());
    TornavellGui_TreeViewBodyItem anItem (aData.myBody, aData.myRep);
    // Gives the item its own box first; the checks below then see it with and without the object's
    // movement.
    anItem.UpdateBndBox (velto::ModelData_Transformation());

    Handle (AIS_Shape) aKernel = new AIS_Shape (aData.myShape);
    const velto::ModelPrs_View3dObject anObject (aKernel);
    anItem.SetAISInteractiveObject (anObject, StructureItemsTest_BRepMode());
    EXPECT_TRUE (anItem.GetAISInteractiveObject().IsSame (anObject));
    // Setting the object also hangs an owner on the kernel's object, which leads from a shown
    // object back to its tree item. DownCast() gives null for an owner of another class, hence the
    // ASSERT before it is used.
    Handle (velto::TornavellGui_AISInteractiveObjectOwner) anOwner =
        Handle (velto::TornavellGui_AISInteractiveObjectOwner)::DownCast (aKernel->GetOwner());
    ASSERT_FALSE (anOwner.IsNull());
    EXPECT_EQ (anOwner->TreeItem(), &anItem);

    // Dragging the object moves the box parents see, not the stored one.
    gp_Trsf aDrag;
    aDrag.SetTranslation (gp_Vec (5., 0., 0.));
    // The transformation is set on the kernel's object and the item is not told. BndBox() must
    // therefore read it from the object at each call: the minimum X goes from 0 to 5, while the
    // stored box keeps 0.
    aKernel->SetLocalTransformation (aDrag);
    EXPECT_NEAR (anItem.BndBox (StructureItemsTest_BRepMode()).MinCorner().X(), 5., 1e-6);
    EXPECT_NEAR (anItem.BndBoxWithoutTrsf (StructureItemsTest_BRepMode()).MinCorner().X(), 0., 1e-6);

    anItem.ChangeGhostHideEnabled (false); // an AIS_Shape is none of ours: untouched, no crash
    // Clearing removes the whole record of the mode and not only the object in it, so the number
    // of modes falls to 0.
    anItem.ClearAISInteractiveObject();
    EXPECT_EQ (anItem.NumberOfRepModes(), 0u);
    EXPECT_TRUE (anItem.GetAISInteractiveObject().IsNull());
    // A record comes back with a new object.
    anItem.SetAISInteractiveObject (anObject, StructureItemsTest_BRepMode());
    EXPECT_EQ (anItem.NumberOfRepModes(), 1u);
}

TEST (TornavellGui_StructureItems, PartKeepsShapesPerRepresentation)
{
    const StructureItemsTest_RepMode aBRep = StructureItemsTest_BRepMode();
    const StructureItemsTest_RepMode aFine =
        std::make_shared<velto::ModelData_RepresentationNameSelector> (velto::Base_UTF16String ("Fine"));
    StructureItemsTest_Body aData (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());

    std::unique_ptr<TornavellGui_TreeViewPartItem> aPart (new TornavellGui_TreeViewPartItem (velto::ModelData_SceneGraphElement()));
    // A null mode can never be computed and counts as failed, whereas a valid mode that nobody has
    // asked for is just not computed yet.
    EXPECT_EQ (aPart->GetAISComputingState (StructureItemsTest_RepMode()), TornavellGui_TreeViewPartItem::ComputationFailed);
    EXPECT_EQ (aPart->GetAISComputingState (aBRep), TornavellGui_TreeViewPartItem::NotComputed);
    EXPECT_TRUE (aPart->GetSavedChildren (aBRep).isEmpty());
    EXPECT_EQ (aPart->NumberOfSavedChildrenSet(), 0u);

    // Two items on the same body are two children. The part tells its children apart as items and
    // not by the shape behind them.
    auto* aBody1 = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
    auto* aBody2 = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    auto* aPoly = new velto::TornavellGui_TreeViewPolyItem (aSet, velto::ModelData_PolyRepresentation(), aFine);
    // A QPointer turns null when its object is deleted, so the test can see the end of an item
    // without touching freed memory.
    QPointer<TornavellGui_TreeViewShapeItem> aWatchPoly (aPoly), aWatchBody (aBody1);
    // A shape without a rep mode is not taken.
    std::unique_ptr<TornavellGui_TreeViewShapeItem> aStray (new TornavellGui_TreeViewShapeItem());
    // The part takes the first three and refuses the stray one, which stays with its unique_ptr
    // and is freed by it. If the part took it as well, it would be deleted twice.
    aPart->AddChildren ({ aBody1, aBody2, aPoly, aStray.get() });
    EXPECT_EQ (aPart->NumberOfChildren(), 3);
    // The saved children are kept in one set for each mode: two bodies under the B-rep and one
    // triangle set under "Fine".
    EXPECT_EQ (aPart->GetSavedChildren (aBRep).size(), 2);
    EXPECT_EQ (aPart->GetSavedChildren (aFine).size(), 1);
    EXPECT_EQ (aPart->NumberOfSavedChildrenSet(), 2u);
    // Adding a child again must not store it a second time, as the part would then hold the same
    // pointer twice.
    aPart->AddChild (aBody1);
    EXPECT_EQ (aPart->GetSavedChildren (aBRep).size(), 2);

    // Showing one rep mode at a time; the part's state goes down.
    aPart->ReplaceChildren (aBRep);
    // Only the two bodies are shown now. The triangle set leaves the list of children but stays
    // among the saved ones.
    EXPECT_EQ (aPart->NumberOfChildren(), 2);
    // One of two shown bodies is checked, so the part becomes partially checked.
    aBody1->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_EQ (aPart->state(), UZBase_TreeViewModelItem::PartiallyChecked);
    aPart->ReplaceChildren (aFine);
    EXPECT_EQ (aPart->NumberOfChildren(), 1);
    // The bodies are not shown at this moment, so the change cannot reach them as children. They
    // take over the part's state when they are shown again, and the first body loses its check.
    aPart->setState (UZBase_TreeViewModelItem::Unchecked, true);
    aPart->ReplaceChildren (aBRep);
    EXPECT_EQ (aBody1->state(), UZBase_TreeViewModelItem::Unchecked);
    // A null mode shows nothing, yet deletes nothing: the watched item is still alive.
    aPart->ReplaceChildren (StructureItemsTest_RepMode());
    EXPECT_EQ (aPart->NumberOfChildren(), 0);
    EXPECT_FALSE (aWatchPoly.isNull());

    // Objects go per rep mode; the rest stays.
    aBody1->SetAISInteractiveObject (velto::ModelPrs_View3dObject (new AIS_Shape (aData.myShape)), aBRep);
    // Any kernel object will do for the triangle set, as the test looks only at whether it is
    // there and at its local transformation.
    aPoly->SetAISInteractiveObject (velto::ModelPrs_View3dObject (new AIS_Shape (aData.myShape)), aFine);
    // Clears the objects of the one mode given, so the body loses its object and the triangle set
    // keeps its own.
    aPart->ClearAISInteractiveObjects (aBRep);
    EXPECT_TRUE (aBody1->GetAISInteractiveObject().IsNull());
    EXPECT_FALSE (aPoly->GetAISInteractiveObject().IsNull());

    // Nothing moved, nothing to update; no saved children, nothing either.
    EXPECT_FALSE (aPart->UpdateSavedChildrenTrsf (aFine));
    // No child is saved under this mask, so there is nothing to update and the answer is false.
    EXPECT_FALSE (aPart->UpdateSavedChildrenTrsf (std::make_shared<velto::ModelData_RepresentationMaskSelector> (4)));
    gp_Trsf aMove;
    aMove.SetTranslation (gp_Vec (0., 7., 0.));
    aPart->SetChangedLoc (TopLoc_Location (aMove), true);
    // The first call carries the part's move over to the object and reports a change. The repeated
    // call finds the object in place already and returns false.
    EXPECT_TRUE (aPart->UpdateSavedChildrenTrsf (aFine));
    EXPECT_NEAR (aPoly->GetAISInteractiveObject().LocalTransformation().TranslationPart().Y(), 7., 1e-12);
    EXPECT_FALSE (aPart->UpdateSavedChildrenTrsf (aFine));

    // Children of every rep mode, shown or not, die with the part.
    aPart.reset();
    EXPECT_TRUE (aWatchPoly.isNull());
    EXPECT_TRUE (aWatchBody.isNull());
}

TEST (TornavellGui_StructureItems, ObjectLabelsAndAppearances)
{
    velto::ModelData_Part     aNamed (velto::Base_UTF16String ("Bracket"));
    velto::ModelData_Part     aNameless ((velto::ModelData_BaseObject::initialized()));
    velto::ModelData_Assembly aRoot ((velto::ModelData_BaseObject::initialized()));
    // Neither instance gets a name of its own, which the label checks below rely on.
    const velto::ModelData_Instance anI1 = aRoot.AddInstance (aNamed);
    const velto::ModelData_Instance anI2 = aRoot.AddInstance (aNamed, velto::ModelData_Transformation (velto::ModelData_Vector (1., 0., 0.)));

    std::unique_ptr<velto::TornavellGui_TreeViewAssemblyItem> anAssembly (new velto::TornavellGui_TreeViewAssemblyItem (aRoot));
    EXPECT_EQ (anAssembly->Label(), QStringLiteral ("Unnamed Assembly"));
    EXPECT_EQ (anAssembly->IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-assembly"));
    EXPECT_TRUE (anAssembly->Appearance().IsNull());
    // This item is built on the part itself, with no instance and no parent, and falls back to the
    // text for nameless parts.
    TornavellGui_TreeViewPartItem aLoose (aNameless);
    EXPECT_EQ (aLoose.Label(), QStringLiteral ("Unnamed Part"));
    EXPECT_EQ (aLoose.IconPath(), QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-part"));

    auto* aPart1 = new TornavellGui_TreeViewPartItem (anI1);
    auto* aPart2 = new TornavellGui_TreeViewPartItem (anI2);
    anAssembly->AddChildren ({ aPart1, aPart2 });
    // A nameless instance shows its part's name; a rename names the instance.
    EXPECT_EQ (aPart1->Label(), QStringLiteral ("Bracket"));
    // The new name goes to the first instance only. The second instance and the shared part keep
    // "Bracket", so renaming one occurrence does not rename the others.
    aPart1->SetLabel (QStringLiteral ("Left"));
    EXPECT_EQ (aPart1->Label(), QStringLiteral ("Left"));
    EXPECT_EQ (aPart2->Label(), QStringLiteral ("Bracket"));
    EXPECT_EQ (velto::TornavellGui_Helper::ToQString (aNamed.Name()), QStringLiteral ("Bracket"));

    // Two instances of one part: one definition coloured once, shared.
    velto::ModelData_Appearance aBlue (velto::ModelData_Color (0.f, 0.f, 1.f));
    EXPECT_TRUE (anAssembly->SetAppearance (aBlue, true));
    // The assembly has no colour of its own, as the next check shows. It reports the one that its
    // children share, and Impl() proves that it is the same object.
    EXPECT_EQ (anAssembly->Appearance().Impl(), aBlue.Impl());
    EXPECT_TRUE (aRoot.Appearance().IsNull());
    // Equal values in separate objects are not one appearance.
    velto::ModelData_Part aOther (velto::Base_UTF16String ("Other"));
    aOther.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.f, 0.f, 1.f)));
    // The children now have two appearance objects, although both are the same blue. With no
    // single common one the assembly reports null.
    anAssembly->AddChild (new TornavellGui_TreeViewPartItem (aRoot.AddInstance (aOther)));
    EXPECT_TRUE (anAssembly->Appearance().IsNull());

    // File items show the file name and the importer's kind.
    auto aFileData        = std::make_shared<velto::TornavellLib_FileData>();
    aFileData->myPath       = QStringLiteral ("/tmp/some dir/as1 model.stp");
    // The type name is built from this format name and the word "file". The label is the part of
    // the path after the last slash, blanks included, and the file does not have to exist.
    aFileData->myFormatName = QStringLiteral ("STEP");
    velto::TornavellGui_TreeViewFileItem aFile (aFileData);
    EXPECT_EQ (aFile.Label(), QStringLiteral ("as1 model.stp"));
    EXPECT_EQ (aFile.TypeName(), QStringLiteral ("STEP file"));
    EXPECT_EQ (aFile.TypeId(), 888855);
}

TEST (TornavellGui_StructureItems, PathsAndRelations)
{
    using velto::TornavellGui_TreeViewModelHelper;
    // A (root) -> I (instance of B) -> J (instance of part P).
    velto::ModelData_Part     aP (velto::Base_UTF16String ("P"));
    velto::ModelData_Assembly aB (velto::Base_UTF16String ("B"));
    velto::ModelData_Assembly anA (velto::Base_UTF16String ("A"));
    // The two placements lie on different axes, Y for J and X for I, so the combined placement
    // shows whether each of them was applied.
    const velto::ModelData_Instance aJ = aB.AddInstance (aP, velto::ModelData_Transformation (velto::ModelData_Vector (0., 2., 0.)));
    const velto::ModelData_Instance anI = anA.AddInstance (aB, velto::ModelData_Transformation (velto::ModelData_Vector (1., 0., 0.)));

    velto::UZBase_TreeViewModel aModel;
    // The data has no roots; the tree is put together by hand below the file item and handed to
    // the model as a whole.
    auto aFileData = std::make_shared<velto::TornavellLib_FileData>();
    auto* aFile    = new velto::TornavellGui_TreeViewFileItem (aFileData);
    auto* anAItem  = new velto::TornavellGui_TreeViewAssemblyItem (anA);
    auto* anIItem  = new velto::TornavellGui_TreeViewAssemblyItem (anI);
    auto* aJItem   = new TornavellGui_TreeViewPartItem (aJ);
    aFile->AddChild (anAItem);
    anAItem->AddChild (anIItem);
    anIItem->AddChild (aJItem);
    aModel.AddItem (aFile);

    typedef TornavellGui_TreeViewModelHelper::PathType Path;
    const Path aToJ = TornavellGui_TreeViewModelHelper::BuildAncestors (aJItem);
    ASSERT_EQ (aToJ.size(), 3u);
    EXPECT_TRUE (aToJ[0] == anA);
    EXPECT_TRUE (aToJ[1] == anI);
    EXPECT_TRUE (aToJ[2] == aB);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::BuildAncestors (anIItem).size(), 1u);
    EXPECT_NEAR (aJItem->GetCombinedTrsf().Transformation().TranslationPart().X(), 1., 1e-12);
    EXPECT_NEAR (aJItem->GetCombinedTrsf().Transformation().TranslationPart().Y(), 2., 1e-12);

    Path aFull = aToJ;
    // To reach an item the path must name the instance and then what it refers to, here J and P.
    // The shorter path stops at the instance, matches no item and gives null.
    aFull.push_back (aJ);
    aFull.push_back (aP);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, aFull), aJItem);
    Path aShort = aToJ;
    aShort.push_back (aJ);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, aShort), nullptr);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, Path (1, anA)), anAItem);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, Path (1, aB)), nullptr);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, Path()), nullptr);
    // A second file with the same root: the first file's item wins.
    auto* aSecond = new velto::TornavellGui_TreeViewFileItem (aFileData);
    aSecond->AddChild (new velto::TornavellGui_TreeViewAssemblyItem (anA));
    aModel.AddItem (aSecond);
    EXPECT_EQ (TornavellGui_TreeViewModelHelper::FindTreeViewModelItemByPath (&aModel, Path (1, anA)), anAItem);

    EXPECT_TRUE (TornavellGui_TreeViewModelHelper::IsRelated (aJItem, aJItem));
    // IsParent() is strict and looks upwards only. IsRelated() also holds for an item with itself
    // and in both directions, but not for null or for an item of another file.
    EXPECT_FALSE (TornavellGui_TreeViewModelHelper::IsParent (aJItem, aJItem));
    EXPECT_TRUE (TornavellGui_TreeViewModelHelper::IsParent (anAItem, aJItem));
    EXPECT_TRUE (TornavellGui_TreeViewModelHelper::IsRelated (aJItem, anAItem));
    EXPECT_FALSE (TornavellGui_TreeViewModelHelper::IsRelated (aJItem, nullptr));
    EXPECT_FALSE (TornavellGui_TreeViewModelHelper::IsRelated (aJItem, aSecond));

    // A partially checked assembly counts as visible, while a partially checked part does not. A
    // part that is still loading does count.
    anAItem->setState (UZBase_TreeViewModelItem::PartiallyChecked, false);
    EXPECT_TRUE (TornavellGui_TreeViewModelHelper::FilterVisibleOnly (anAItem));
    aJItem->setState (UZBase_TreeViewModelItem::PartiallyChecked, false);
    EXPECT_FALSE (TornavellGui_TreeViewModelHelper::FilterPartVisibleOnly (aJItem));
    aJItem->setState (UZBase_TreeViewModelItem::Loading, false);
    EXPECT_TRUE (TornavellGui_TreeViewModelHelper::FilterPartVisibleOnly (aJItem));
}

namespace {

// One row per assembly or part, depth first: its depth, its definition's
// name and whether it is an assembly.
struct StructureItemsTest_Node
{
    // Starts at 0 for the roots below the file and grows by one for each assembly passed on the
    // way down.
    int         myDepth;
    std::string myName;
    bool        myIsAssembly;

    // Lets EXPECT_EQ compare whole lists. Their order counts, so both walks have to visit the
    // nodes in the same sequence.
    bool operator== (const StructureItemsTest_Node& theOther) const
    {
        return myDepth == theOther.myDepth && myName == theOther.myName && myIsAssembly == theOther.myIsAssembly;
    }
};

// Makes gtest print a node readably when the lists differ, such as "1 P nut". It has to stay in
// the namespace of the type, where the lookup by argument finds it.
std::ostream& operator<< (std::ostream& theStream, const StructureItemsTest_Node& theNode)
{
    return theStream << theNode.myDepth << (theNode.myIsAssembly ? " A " : " P ") << theNode.myName;
}

// Collects the kernel's side of the comparison: the node itself, then its components by recursion.
// An assembly used twice is therefore listed twice, as it is in the tree.
void StructureItemsTest_KernelNodes (const Handle (XCAFDoc_ShapeTool) & theTool, const TDF_Label& theLabel, int theDepth,
                                     std::vector<StructureItemsTest_Node>& theNodes)
{
    Handle (TDataStd_Name) aName;
    std::string            aText;
    // A label without a name keeps the empty text and is still listed.
    if (theLabel.FindAttribute (TDataStd_Name::GetID(), aName)) {
        aText = TCollection_AsciiString (aName->Get()).ToCString();
    }
    const bool anIsAssembly = XCAFDoc_ShapeTool::IsAssembly (theLabel);
    theNodes.push_back ({ theDepth, aText, anIsAssembly });
    if (!anIsAssembly) {
        return;
    }
    TDF_LabelSequence aComponents;
    // The false asks for the direct components only. The deeper ones are reached by the recursion,
    // and would otherwise appear twice and at the wrong depth.
    XCAFDoc_ShapeTool::GetComponents (theLabel, aComponents, false);
    // Kernel sequences count from 1 up to and including their length.
    for (Standard_Integer anIndex = 1; anIndex <= aComponents.Length(); ++anIndex) {
        TDF_Label aReferred;
        // A component is only a placed reference. The walk goes on with the shape it refers to, so
        // the name listed is that of the definition and not of the instance.
        if (XCAFDoc_ShapeTool::GetReferredShape (aComponents.Value (anIndex), aReferred)) {
            StructureItemsTest_KernelNodes (theTool, aReferred, theDepth + 1, theNodes);
        }
    }
}

// Collects the tree's side in the same order, each node before its children. The parts are also
// gathered in theParts, because the caller fills them with bodies afterwards.
void StructureItemsTest_TreeNodes (UZBase_TreeViewModelItem* theItem, int theDepth, std::vector<StructureItemsTest_Node>& theNodes,
                                   std::vector<TornavellGui_TreeViewPartItem*>& theParts)
{
    for (UZBase_TreeViewModelItem* aChild : theItem->Children()) {
        // Items that stand for no model object, such as bodies, are passed over.
        auto* anObject = dynamic_cast<velto::TornavellGui_TreeViewModelObjectItem*> (aChild);
        if (!anObject) {
            continue;
        }
        const bool anIsAssembly = dynamic_cast<velto::TornavellGui_TreeViewAssemblyItem*> (aChild) != nullptr;
        // For an instance this is the name of what it refers to, which matches the kernel's walk.
        // The item's label would not do, as it can show the name of the instance.
        theNodes.push_back ({ theDepth, velto::TornavellGui_Helper::ToQString (anObject->GetReferenceOrSGE().Name()).toStdString(),
                              anIsAssembly });
        if (anIsAssembly) {
            StructureItemsTest_TreeNodes (aChild, theDepth + 1, theNodes, theParts);
        } else if (auto* aPart = dynamic_cast<TornavellGui_TreeViewPartItem*> (aChild)) {
            theParts.push_back (aPart);
        }
    }
}

} // namespace

TEST (TornavellGui_StructureItems, StepAssembliesMatchTheKernel)
{
    const auto anImporter = TornavellGuiTest::StepImporter();
    // Without the importer no file can be read, so the test ends here with a clear message instead
    // of failing once for each file.
    ASSERT_TRUE (anImporter) << "the STEP importer plug-in is missing from the test program";

    for (const char* aFileName : { "as1-oc-214-mat.stp", "as1_motor.step", "trj6_as1-pe-214.stp" }) {
        SCOPED_TRACE (aFileName);
        const QString aPath = TornavellTest::DataPath (QStringLiteral ("step/") + QLatin1String (aFileName));
        ASSERT_TRUE (QFileInfo::exists (aPath)) << aPath.toStdString();

        // The kernel's view: free shapes, their components, their names.
        Handle (TDocStd_Document) aDoc = new TDocStd_Document ("XmlXCAF");
        // Sets up the document for shapes and assemblies; the shape tool is taken from it further
        // down.
        XCAFApp_Application::GetApplication()->InitDocument (aDoc);
        STEPCAFControl_Reader aReader;
        // Names are part of the comparison, so they have to be switched on before the transfer.
        aReader.SetNameMode (true);
        ASSERT_EQ (aReader.ReadFile (aPath.toLocal8Bit().constData()), IFSelect_RetDone);
        ASSERT_TRUE (aReader.Transfer (aDoc));
        Handle (XCAFDoc_ShapeTool) aTool = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
        TDF_LabelSequence aFree;
        // Free shapes are those that no assembly refers to, which makes them the roots of the
        // file.
        aTool->GetFreeShapes (aFree);
        std::vector<StructureItemsTest_Node> aKernel;
        for (Standard_Integer anIndex = 1; anIndex <= aFree.Length(); ++anIndex) {
            StructureItemsTest_KernelNodes (aTool, aFree.Value (anIndex), 0, aKernel);
        }

        // Ours: the file through the importer, browsed into a file item.
        velto::TornavellLib_Document aDocument;
        velto::Base_ProgressStatus   aStatus;
        const std::shared_ptr<velto::TornavellLib_FileData> aData = aDocument.Import (anImporter, aPath, aStatus);
        ASSERT_TRUE (aData);
        velto::TornavellGui_DesktopTreeViewModel aModel;
        auto* aFile = new velto::TornavellGui_TreeViewFileItem (aData);
        {
            // The browser hangs what it visits below the file item. This is finished, and the
            // browser gone, before the item is given to the model.
            velto::TornavellGui_SceneGraphBrowser aBrowser (aFile);
            for (const velto::ModelData_SceneGraphElement& aRoot : aData->myRoots) {
                aRoot.Accept (aBrowser);
            }
        }
        aModel.AddItem (aFile);
        std::vector<StructureItemsTest_Node>         aTree;
        std::vector<TornavellGui_TreeViewPartItem*> aParts;
        StructureItemsTest_TreeNodes (aFile, 0, aTree, aParts);
        // The whole structure is compared at once: order, depth, name and kind of each node.
        EXPECT_EQ (aTree, aKernel);

        // Bodies come per part on demand, once; every part of these files
        // has a solid, and the filter counts them all as hidden.
        ASSERT_FALSE (aParts.empty());
        for (TornavellGui_TreeViewPartItem* aPart : aParts) {
            // The browser creates the parts without any bodies, so opening a large file does not
            // have to build them.
            EXPECT_EQ (aPart->NumberOfChildren(), 0);
            velto::TornavellGui_SceneGraphBrowser::BuildPartChildren (aPart, StructureItemsTest_BRepMode());
            EXPECT_GT (aPart->NumberOfChildren(), 0);
        }
        aModel.AddChildrenRows (aFile);
        // The tester starts only after the rows have been added. The bodies were hung on the items
        // directly, without signals, and a tester already running could have objected to that.
        QAbstractItemModelTester aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
        aModel.BodyFilter()->Update();
        EXPECT_TRUE (aModel.BodyFilter()->IsBRepMode());
        // Row 3 stands for the solids. There are some, so the row is enabled, but none has been
        // shown yet, so it is unchecked.
        EXPECT_EQ (aModel.BodyFilter()->GetItemState (3), UZBase_TreeViewModelItem::Unchecked);
        EXPECT_TRUE (aModel.BodyFilter()->GetItemEnabled (3));
    }
}

TEST (TornavellGui_StructureItems, TreeModelRolesAndBodyFilter)
{
    using velto::TornavellGui_DesktopTreeViewBodyFilter;
    velto::TornavellGui_DesktopTreeViewModel aModel;
    std::unique_ptr<QAbstractItemModelTester> aTreeTester (
        new QAbstractItemModelTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal));
    // The model holds the filter, so the raw pointer is good for as long as aModel lives, which is
    // to the end of the test.
    TornavellGui_DesktopTreeViewBodyFilter* aFilter = aModel.BodyFilter().get();
    QAbstractItemModelTester aFilterTester (aFilter, QAbstractItemModelTester::FailureReportingMode::Fatal);

    // Two solids in a part with PMI-free elements.
    StructureItemsTest_Body aData (BRepPrimAPI_MakeBox (1., 1., 1.).Shape());
    // The element gets its representation from aData, which lets BuildPartChildren() make the
    // first body from it later on.
    velto::ModelData_Part   aPartElement (aData.myRep, velto::Base_UTF16String ("Block"));
    auto* aFile  = new velto::TornavellGui_TreeViewFileItem (std::make_shared<velto::TornavellLib_FileData>());
    auto* aPart  = new TornavellGui_TreeViewPartItem (aPartElement);
    aFile->AddChild (aPart);
    aModel.AddItem (aFile);

    // Only parts without shapes: every row checked and disabled.
    aFilter->Update();
    // In B-rep mode the filter has four rows, from acorn bodies in row 0 to solid bodies in row 3.
    // A row with nothing to filter stays checked but cannot be clicked.
    for (int aRow = 0; aRow < 4; ++aRow) {
        EXPECT_EQ (aFilter->GetItemState (aRow), UZBase_TreeViewModelItem::Checked);
        EXPECT_FALSE (aFilter->GetItemEnabled (aRow));
    }

    velto::TornavellGui_SceneGraphBrowser::BuildPartChildren (aPart, StructureItemsTest_BRepMode());
    // The browser has made one item for the only body. A second item on the same body gives the
    // two solids that the checks below need.
    auto* aSecond = new TornavellGui_TreeViewBodyItem (aData.myBody, aData.myRep);
    aPart->AddChild (aSecond);
    // The children were added to the item without telling the model; this call announces them as
    // rows. It must come before their model indexes are asked for.
    aModel.AddChildrenRows (aPart);
    ASSERT_EQ (aPart->NumberOfChildren(), 2);
    auto* aFirst = static_cast<TornavellGui_TreeViewBodyItem*> (aPart->GetChild (0));

    const QModelIndex aFileIndex  = aModel.GetModelIndex (aFile);
    const QModelIndex aPartIndex  = aModel.GetModelIndex (aPart);
    const QModelIndex aFirstIndex = aModel.GetModelIndex (aFirst);
    // The roles are tested by number as well as by name, so renumbering them breaks this test on
    // purpose of neither name: keep both in step.
    EXPECT_EQ (aModel.roleNames().value (265), QByteArray ("isSubshape"));
    EXPECT_EQ (aModel.roleNames().value (266), QByteArray ("hasPMI"));
    EXPECT_EQ (aModel.data (aFirstIndex, 265), QVariant (false));
    EXPECT_EQ (aModel.data (aPartIndex, 266), QVariant (false));
    EXPECT_EQ (aModel.data (aFileIndex, 266), QVariant (false));
    // An invalid index has no item behind it and must give an invalid variant, not false.
    EXPECT_FALSE (aModel.data (QModelIndex(), 266).isValid());
    EXPECT_EQ (aModel.data (aFirstIndex, 261).toString(), QStringLiteral ("Solid Body"));

    // One solid shown, one hidden: partially checked and enabled; hiding
    // the shown one changes the row's state too.
    aFilter->Update();
    // Made after the update, so that only the changes of state below are recorded.
    QSignalSpy aChanged (aFilter, &QAbstractItemModel::dataChanged);
    aFirst->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_EQ (aFilter->GetItemState (3), UZBase_TreeViewModelItem::PartiallyChecked);
    EXPECT_TRUE (aFilter->GetItemEnabled (3));
    // The signals of the check are dropped, which leaves exactly the one caused by the uncheck to
    // be looked at.
    aChanged.clear();
    aFirst->setState (UZBase_TreeViewModelItem::Unchecked, true);
    EXPECT_EQ (aFilter->GetItemState (3), UZBase_TreeViewModelItem::Unchecked);
    ASSERT_EQ (aChanged.count(), 1);
    // The third argument of dataChanged() is the list of changed roles. Both roles have to be in
    // the same signal.
    const QVector<int> aRoles = aChanged.takeFirst().at (2).value<QVector<int>>();
    EXPECT_TRUE (aRoles.contains (260));
    EXPECT_TRUE (aRoles.contains (259));

    // The filter's box shows every solid as a click on each would.
    QSignalSpy aByUI (&aModel, &velto::UZBase_TreeViewModel::stateChangedByUI);
    EXPECT_TRUE (aFilter->setData (aFilter->index (3, 0), 3, 259));
    // One signal for each of the two solids, as if both had been clicked. Their state is Loading,
    // since nothing in this test builds the objects that would end it.
    EXPECT_EQ (aByUI.count(), 2);
    EXPECT_EQ (aFirst->state(), UZBase_TreeViewModelItem::Loading);
    EXPECT_EQ (aFilter->GetItemState (3), UZBase_TreeViewModelItem::Loading);
    // Role 258 is the label, which can be read but not set. An invalid index is refused in the
    // same way.
    EXPECT_FALSE (aFilter->setData (aFilter->index (3, 0), 3, 258));
    EXPECT_FALSE (aFilter->setData (QModelIndex(), 3, 259));

    // A filter row with its expected label, role 258, and icon, role 257.
    struct Row
    {
        int         myRow;
        const char* myLabel;
        const char* myIcon;
    };
    const Row aRows[] = { { 0, "Acorn body", "image://imageprovider/icon-L2STRUCTUREPANEL-vertex" },
                          { 3, "Solid body", "image://imageprovider/icon-L2STRUCTUREPANEL-solid" } };
    for (const Row& aRow : aRows) {
        EXPECT_EQ (aFilter->data (aFilter->index (aRow.myRow, 0), 258).toString(), QLatin1String (aRow.myLabel));
        EXPECT_EQ (aFilter->data (aFilter->index (aRow.myRow, 0), 257).toString(), QLatin1String (aRow.myIcon));
    }
    // A role the filter does not know gives an invalid variant.
    EXPECT_FALSE (aFilter->data (aFilter->index (3, 0), 300).isValid());

    // Polygonal shapes turn the filter to three rows, with a reset.
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    const StructureItemsTest_RepMode    aFine =
        std::make_shared<velto::ModelData_RepresentationNameSelector> (velto::Base_UTF16String ("Fine"));
    // The order matters because a fatal tester watches the tree: first the rows are taken out of
    // the model, then the children change, and only then are the new rows announced.
    aModel.RemoveChildrenRows (aPart);
    aPart->AddChild (new velto::TornavellGui_TreeViewPolyItem (aSet, velto::ModelData_PolyRepresentation(), aFine));
    // Takes the bodies out of view and leaves the triangle set as the only child. The bodies stay
    // saved in the part.
    aPart->ReplaceChildren (aFine);
    aModel.AddChildrenRows (aPart);
    QSignalSpy aReset (aFilter, &QAbstractItemModel::modelReset);
    aFilter->Update();
    // The update finds polygonal shapes and changes the kind of its rows. Their number falls from
    // four to three, and the views learn of it by one reset.
    EXPECT_FALSE (aFilter->IsBRepMode());
    EXPECT_EQ (aFilter->rowCount(), 3);
    EXPECT_EQ (aReset.count(), 1);
    EXPECT_EQ (aFilter->data (aFilter->index (0, 0), 258).toString(), QStringLiteral ("Triangle Set"));
    EXPECT_EQ (aFilter->data (aFilter->index (0, 0), 257).toString(),
               QStringLiteral ("image://imageprovider/icon-L2STRUCTUREPANEL-triangleset/#808080"));
}

TEST (TornavellGui_StructureItems, CompactModelGoesOneLevelAtATime)
{
    using velto::TornavellGui_AndroidTreeViewModel;
    TornavellGui_AndroidTreeViewModel aModel;
    QAbstractItemModelTester          aTester (&aModel, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Counts how often the model reports a change of its place in the tree, which the checks
    // follow through each step down and up.
    QSignalSpy                        aRootSpy (&aModel, &TornavellGui_AndroidTreeViewModel::isRootChanged);

    // file > assembly > (assembly > part, part)
    velto::ModelData_Part     aP (velto::Base_UTF16String ("P"));
    velto::ModelData_Assembly anA (velto::Base_UTF16String ("A"));
    velto::ModelData_Assembly aB (velto::Base_UTF16String ("B"));
    auto* aFile   = new velto::TornavellGui_TreeViewFileItem (std::make_shared<velto::TornavellLib_FileData>());
    auto* anAItem = new velto::TornavellGui_TreeViewAssemblyItem (anA);
    auto* aBItem  = new velto::TornavellGui_TreeViewAssemblyItem (aB);
    auto* aPItem  = new TornavellGui_TreeViewPartItem (aP);
    aFile->AddChild (anAItem);
    anAItem->AddChildren ({ aBItem, aPItem });
    // A second item for the same part, one level deeper. It only makes B an assembly that can be
    // opened.
    aBItem->AddChild (new TornavellGui_TreeViewPartItem (aP));
    aModel.AddItem (aFile);
    EXPECT_TRUE (aModel.isRoot());
    ASSERT_EQ (aModel.rowCount(), 1);
    // The model is a flat list of one level at a time. A row never has children of its own, even
    // if the item behind it does; they are reached by expand().
    EXPECT_FALSE (aModel.hasChildren (aModel.index (0, 0)));
    EXPECT_TRUE (aModel.flags (aModel.index (0, 0)).testFlag (Qt::ItemNeverHasChildren));
    EXPECT_FALSE (aModel.index (1, 0).isValid());

    // The first call opens the file and shows A; the second opens A, again in row 0, and shows B
    // and P. Each step down sends a signal, although only the first one leaves the root.
    aModel.expand (0);
    aModel.expand (0);
    EXPECT_EQ (aRootSpy.count(), 2);
    ASSERT_EQ (aModel.rowCount(), 2);
    EXPECT_EQ (aModel.data (aModel.index (1, 0), 261).toString(), QStringLiteral ("P"));
    // A leaf does not open.
    aModel.expand (1);
    // Row 1 is a part without children, so the call changes neither the rows nor the place and
    // sends no signal.
    EXPECT_EQ (aModel.rowCount(), 2);
    EXPECT_EQ (aRootSpy.count(), 2);

    // Changes of shown rows are told; a file added now waits below the root.
    QSignalSpy aChanged (&aModel, &QAbstractItemModel::dataChanged);
    aPItem->setState (UZBase_TreeViewModelItem::Checked, true);
    EXPECT_EQ (aChanged.count(), 1);
    aPItem->setSelected (true);
    EXPECT_TRUE (aModel.hasSelection());
    // The new file belongs to the root level. The list still shows the two children of A, so its
    // number of rows must not change.
    aModel.AddItem (new velto::TornavellGui_TreeViewFileItem (std::make_shared<velto::TornavellLib_FileData>()));
    EXPECT_EQ (aModel.rowCount(), 2);

    aModel.up();
    // One step up from A leads to the children of the file, which is A alone and not yet the root.
    // On the way up a signal is sent only when the root is reached, so the count stays at 2.
    EXPECT_FALSE (aModel.isRoot());
    EXPECT_EQ (aRootSpy.count(), 2);
    // Leaving the level drops the selection made in it.
    EXPECT_FALSE (aModel.hasSelection());
    EXPECT_EQ (aModel.rowCount(), 1);
    aModel.up();
    EXPECT_TRUE (aModel.isRoot());
    EXPECT_EQ (aRootSpy.count(), 3);
    // The root now shows both files, including the one added while another level was open.
    EXPECT_EQ (aModel.rowCount(), 2);
    // There is nothing above the root, so the call does nothing and sends no signal.
    aModel.up();
    EXPECT_EQ (aRootSpy.count(), 3);
}
