/*
 * Draws a planar annotation made of polylines, filled triangles and text labels, and makes these
 * parts pickable. SetLabelData stores the input and marks the presentation as outdated; Compute
 * then has Precompute build the glyph shapes, draws lines, triangles and text in that order, and
 * records curves and text boxes on the way. ComputeSelection builds its sensitive entities from
 * those records and from the triangle set, so it yields nothing until Compute has run. Glyph
 * shapes and their sizes are stored for 3D labels alone and are found through textShapeIndex.
 * Colours and font settings travel through the drawer's aspects.
 */
#include <ModelPrs_AISLabel.hxx>

#include <Base_String.hxx>
#include <ModelPrs_BRepFontManager.hxx>
#include <ModelPrs_BRepRepresentationHelper.hxx>
#include <ModelPrs_NamedColor.hxx>

#include <BRepBndLib.hxx>
#include <Bnd_Box.hxx>
#include <Font_FTFont.hxx>
#include <Graphic3d_ArrayOfPolylines.hxx>
#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Group.hxx>
#include <Graphic3d_MaterialAspect.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_DimensionAspect.hxx>
#include <Prs3d_Drawer.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Prs3d_Text.hxx>
#include <Prs3d_TextAspect.hxx>
#include <PrsDim_DimensionOwner.hxx>
#include <Select3D_SensitiveCircle.hxx>
#include <Select3D_SensitiveCurve.hxx>
#include <Select3D_SensitiveGroup.hxx>
#include <Select3D_SensitiveTriangle.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>
#include <TColgp_HArray1OfPnt.hxx>
#include <gp.hxx>
#include <gp_Ax2.hxx>
#include <gp_Ax3.hxx>
#include <gp_Circ.hxx>

#include <cmath>
#include <mutex>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_AISLabel, PrsDim_Dimension)

namespace velto {
namespace internal {

namespace {

// The label's fills are unlit: a material without ambient, diffuse and
// specular reflection draws in its plain interior colour.
Graphic3d_MaterialAspect ModelPrs_AISLabel_FlatMaterial()
{
    Graphic3d_MaterialAspect aMaterial (Graphic3d_NameOfMaterial_DEFAULT);
    const Quantity_Color aBlack (0.0, 0.0, 0.0, Quantity_TOC_RGB);
    aMaterial.SetAmbientColor (aBlack);
    aMaterial.SetDiffuseColor (aBlack);
    aMaterial.SetSpecularColor (aBlack);
    return aMaterial;
}

// Distance along the plane's unit normal, positive on the side the normal points to: for the plane
// z = 0 a point at z = 3 gives 3 and one at z = -3 gives -3. A test for closeness therefore needs
// the absolute value.
double ModelPrs_AISLabel_SignedDistance (const gp_Pnt& thePoint, const gp_Pln& thePlane)
{
    return gp_Vec (thePlane.Location(), thePoint).Dot (gp_Vec (thePlane.Axis().Direction()));
}

// The part of theDir perpendicular to theNormal, or any perpendicular when
// the two are parallel (a gp_Ax3 needs distinct axes).
gp_Dir ModelPrs_AISLabel_Perpendicular (const gp_Dir& theDir, const gp_Dir& theNormal)
{
    gp_Vec aVec (theDir);
    // Taking away the projection on the normal leaves the in-plane part: (0.6, 0, 0.8) against the
    // normal (0, 0, 1) becomes (0.6, 0, 0), which gp_Dir then scales to (1, 0, 0).
    aVec -= gp_Vec (theNormal) * aVec.Dot (gp_Vec (theNormal));
    // gp_Dir raises an exception for a vector of zero length, so a direction along the normal has
    // to be caught first. A gp_Ax2 built from the normal alone picks a perpendicular X direction
    // itself.
    if (aVec.Magnitude() <= gp::Resolution()) {
        return gp_Ax2 (gp::Origin(), theNormal).XDirection();
    }
    return gp_Dir (aVec);
}

} // namespace

// A default label is 3D, 6 high, runs along X from the origin and has no footnote. Members not
// listed here take their own default construction.
ModelPrs_AISLabel::LabelData::LabelData()
    : Position (gp::Origin()),
      Direction (gp::DX()),
      Height (6.0f),
      Color (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White)),
      Is3d (true),
      HasFootnote (false),
      FootnoteAnchor (gp::Origin())
{}

// The drawer is prepared first, so that its own aspects exist before the data is stored. The two
// highlight styles come last: a separate drawer for hovering and a shared one for selection.
ModelPrs_AISLabel::ModelPrs_AISLabel (const gp_Pln& thePlane, const LabelVector& theLabels,
                                      const ModelData_PolyLineSet& thePolyLines,
                                      const ModelData_IndexedTriangleSet& theTriangles)
    : PrsDim_Dimension (PrsDim_KOD_NONE)
{
    SetUpDrawer();
    SetLabelData (thePlane, theLabels, thePolyLines, theTriangles);
    if (myDynHilightDrawer.IsNull()) {
        Handle(Prs3d_Drawer) aHover = new Prs3d_Drawer();
        // Attributes the hover drawer does not set itself are looked up in the label's drawer
        // through this link.
        aHover->Link (myDrawer);
        aHover->SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Cyan1));
        aHover->SetAutoTriangulation (false);
        aHover->SetZLayer (Graphic3d_ZLayerId_Top);
        aHover->SetDisplayMode (0);
        SetDynamicHilightAttributes (aHover);
    }
    // This drawer is one object shared between labels, so a change made to it through one label
    // shows in the highlight of the others.
    SetHilightAttributes (CustomizedHighlightDrawer());
}

void ModelPrs_AISLabel::SetUpDrawer()
{
    // A drawer without an aspect of its own can hand out the one of the drawer it is linked to.
    // Creating an own aspect first keeps the changes below from reaching other objects.
    if (!myDrawer->HasOwnDimensionAspect()) {
        myDrawer->SetDimensionAspect (new Prs3d_DimensionAspect());
    }
    const Handle(Prs3d_DimensionAspect)& aDimAspect = myDrawer->DimensionAspect();
    aDimAspect->MakeTextShaded (true);
    aDimAspect->LineAspect()->SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White));

    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    const Handle(Prs3d_ShadingAspect)& aShading = myDrawer->ShadingAspect();
    const Graphic3d_MaterialAspect aMaterial = ModelPrs_AISLabel_FlatMaterial();
    aShading->Aspect()->SetInteriorColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White));
    aShading->Aspect()->SetBackInteriorColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::White));
    aShading->SetMaterial (aMaterial, Aspect_TOFM_BOTH_SIDE);
}

void ModelPrs_AISLabel::SetLabelData (const gp_Pln& thePlane, const LabelVector& theLabels,
                                      const ModelData_PolyLineSet& thePolyLines,
                                      const ModelData_IndexedTriangleSet& theTriangles)
{
    myPlane = thePlane;
    // The caller supplies the plane and the text positions, so both are marked as given and the
    // base class does not work them out from measured geometry.
    myIsPlaneCustom = Standard_True;
    myIsTextPositionFixed = Standard_True;
    SetSpecialSymbol (' ');
    SetDisplaySpecialSymbol (PrsDim_DisplaySpecialSymbol_No);

    myLabels = theLabels;
    // A set that already shares the same implementation object is left alone, since assigning it
    // again would change nothing.
    if (myPolyLines.Impl() != thePolyLines.Impl()) {
        myPolyLines = thePolyLines;
    }
    if (myTriangles.Impl() != theTriangles.Impl()) {
        myTriangles = theTriangles;
    }
    myTextShapes.reserve (myLabels.size());
    myTextSelection.reserve (myLabels.size());

    // The base class combines this flag with CheckPlane in IsValid(), on which Precompute and the
    // text part of Compute depend. Lines and triangles are drawn without that test.
    myIsGeometryValid = Standard_True;
    SetToUpdate();
}

const Handle(Prs3d_Drawer)& ModelPrs_AISLabel::CustomizedHighlightDrawer()
{
    // Pipeline workers ask for it first, possibly several at once.
    static Handle(Prs3d_Drawer) THE_DRAWER;
    static std::once_flag THE_ONCE;
    // Callers that arrive while the drawer is being built wait inside call_once. The static handle
    // is assigned after the attributes are set, so a returned drawer is complete.
    std::call_once (THE_ONCE, []() {
        Handle(Prs3d_Drawer) aDrawer = new Prs3d_Drawer();
        aDrawer->SetColor (ModelPrs_NamedColor::Get (ModelPrs_NamedColor::Chartreuse4));
        aDrawer->SetZLayer (Graphic3d_ZLayerId_Top);
        aDrawer->SetMethod (Aspect_TOHM_COLOR);
        THE_DRAWER = aDrawer;
    });
    return THE_DRAWER;
}

// Changes the aspects that ComputePolyLines and ComputeTriangles hand to their groups. Front and
// back interior colours are set together, so a fill keeps one colour whichever way its triangles
// face.
void ModelPrs_AISLabel::SetColor (const Quantity_Color& theColor)
{
    if (!myDrawer->HasOwnDimensionAspect()) {
        myDrawer->SetDimensionAspect (new Prs3d_DimensionAspect());
    }
    if (!myDrawer->HasOwnShadingAspect()) {
        myDrawer->SetShadingAspect (new Prs3d_ShadingAspect());
    }
    myDrawer->DimensionAspect()->LineAspect()->SetColor (theColor);
    myDrawer->ShadingAspect()->Aspect()->SetInteriorColor (theColor);
    myDrawer->ShadingAspect()->Aspect()->SetBackInteriorColor (theColor);
}

// One label too far off the plane rejects the whole set, while an empty list passes.
Standard_Boolean ModelPrs_AISLabel::CheckPlane (const gp_Pln& thePlane) const
{
    // Label positions may lie about 1e-5 to either side of the plane: an offset of 0.000005 passes
    // and 0.00002 fails. Footnote anchors get the tighter limit of 1e-7.
    const double aPositionTol = static_cast<double> (1e-5f);
    for (const LabelData& aLabel : myLabels) {
        if (aLabel.HasFootnote && std::abs (ModelPrs_AISLabel_SignedDistance (aLabel.FootnoteAnchor, myPlane)) > 1e-7) {
            return Standard_False;
        }
        if (std::abs (ModelPrs_AISLabel_SignedDistance (aLabel.Position, thePlane)) > aPositionTol) {
            return Standard_False;
        }
    }
    return Standard_True;
}

// One polyline, a triangle set, one text or one label outline is enough to make the annotation
// count as filled. A footnote alone is not.
bool ModelPrs_AISLabel::IsEmpty() const
{
    if (myPolyLines.NumberOfPolyLines() > 0 || !myTriangles.IsNull()) {
        return false;
    }
    for (const LabelData& aLabel : myLabels) {
        if (!aLabel.Text.IsEmpty() || aLabel.Outline.NumberOfPolyLines() > 0) {
            return false;
        }
    }
    return true;
}

double ModelPrs_AISLabel::CalculateTextLength (const Utf8String& theUtf8Text)
{
    const Handle(Prs3d_DimensionAspect)& aDimAspect = myDrawer->DimensionAspect();
    const Handle(Prs3d_TextAspect)& aTextAspect = aDimAspect->TextAspect();
    if (aDimAspect->IsText3d()) {
        const Handle(ModelPrs_BRepFont) aFont =
            ModelPrs_BRepFontManager::Instance().GetOrCreate (aTextAspect->Aspect()->TextFontAspect());
        // 3D text is measured as if its characters were equally wide: 5 bytes with a space advance
        // of 0.5 give 2.5. The label's scale is not part of the result.
        return static_cast<double> (static_cast<float> (theUtf8Text.size()) * aFont->SpaceAdvance());
    }

    Handle(Font_FTFont) aFont = new Font_FTFont();
    Font_FTFontParams aParams;
    aParams.PointSize = static_cast<unsigned int> (aTextAspect->Height());
    // At 72 dots per inch one point equals one pixel, so the advances match a height given in
    // pixels. The cast above drops fractions: 16.7 becomes 16.
    aParams.Resolution = 72;
    aFont->FindAndInit (aTextAspect->Aspect()->Font(), aTextAspect->Aspect()->TextFontAspect(), aParams);
    double aLength = 0.0;
    const char* aData = theUtf8Text.c_str();
    for (size_t i = 0; i < theUtf8Text.size(); ++i) {
        // AdvanceX also takes the following character, to allow for kerning. For the last
        // character that is the terminating zero of c_str(), so the index i + 1 stays inside the
        // buffer.
        aLength += aFont->AdvanceX (static_cast<Standard_Utf32Char> (static_cast<int> (aData[i])),
                                    static_cast<Standard_Utf32Char> (static_cast<int> (aData[i + 1])));
    }
    return aLength;
}

void ModelPrs_AISLabel::Precompute()
{
    // Shapes that exist are kept, which makes a repeated call cheap. Appending a second set would
    // break the match between the rank of a 3D label and its slot.
    if (!myTextShapes.empty() || myLabels.empty() || !IsValid()) {
        return;
    }
    const Handle(Prs3d_DimensionAspect)& aDimAspect = myDrawer->DimensionAspect();
    for (const LabelData& aLabel : myLabels) {
        aDimAspect->MakeText3d (aLabel.Is3d);
        aDimAspect->TextAspect()->SetFont (aLabel.Font.IsEmpty() ? "ModelPrs_PMIFont" : aLabel.Font.ToCString());
        aDimAspect->TextAspect()->SetColor (aLabel.Color);
        if (!aLabel.Is3d) {
            aDimAspect->TextAspect()->SetHeight (16.0);
            // 2D text gets neither shape nor size, because Compute2dText draws it straight from
            // the string. The slots therefore do not line up with myLabels, and textShapeIndex has
            // to translate.
            continue;
        }
        // A height of zero or less leaves the aspect's present height in place.
        if (aLabel.Height > 0.f) {
            aDimAspect->TextAspect()->SetHeight (aLabel.Height);
        }
        const Handle(ModelPrs_BRepFont) aFont = ModelPrs_BRepFontManager::Instance().GetOrCreate (Font_FontAspect_Regular);
        const Base_String aUtf8 (aLabel.Text);
        // The shape is built in the XY frame at the origin, without the label's position or
        // direction. Compute3dText scales and places it when drawing.
        myTextShapes.push_back (ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Perform (
            aFont, std::string (aUtf8.Data(), aUtf8.Length()), gp_Ax3 (gp::XOY()), Graphic3d_HTA_LEFT, Graphic3d_VTA_BOTTOM));
        // The nominal width assumes equally wide characters: 4 characters with an advance of 0.5
        // give 2. The size must be appended together with the shape, since both are read with the
        // same slot number.
        const float aWidth = static_cast<float> (aLabel.Text.Length()) * aFont->SpaceAdvance();
        const float aHeight = aFont->Ascender() + aFont->Descender();
        myTextSizes.emplace_back (static_cast<double> (aWidth), static_cast<double> (aHeight));
        myDrawer->SetAutoTriangulation (false);
    }
}

// Maps an index in myLabels to a slot in myTextShapes and myTextSizes by counting the 3D labels
// before it. For labels 3D, 2D, 3D the index 2 gives slot 1 and the index 1 gives -1. An index
// past the end or a shape not built yet also gives -1, so callers must test the sign.
int ModelPrs_AISLabel::textShapeIndex (size_t theLabel) const
{
    if (theLabel >= myLabels.size() || !myLabels[theLabel].Is3d) {
        return -1;
    }
    int aRank = 0;
    for (size_t i = 0; i < theLabel; ++i) {
        aRank += myLabels[i].Is3d ? 1 : 0;
    }
    return aRank < static_cast<int> (myTextShapes.size()) ? aRank : -1;
}

// The index counts the texts recorded by the last Compute, in drawing order, and not the labels:
// if the first label has no text, index 0 belongs to a later one. For 2D text Compute2dText
// records position and direction but no size.
void ModelPrs_AISLabel::TextSelection (size_t theIndex, gp_Pnt& thePos, gp_Dir& theDir,
                                       double& theWidth, double& theHeight) const
{
    const SelectionGeometry& aGeom = myTextSelection.at (theIndex);
    thePos = aGeom.TextPos;
    theDir = aGeom.TextDir;
    theWidth = aGeom.TextWidth;
    theHeight = aGeom.TextHeight;
}

void ModelPrs_AISLabel::Compute (const Handle(PrsMgr_PresentationManager)&,
                                 const Handle(Prs3d_Presentation)& thePrs,
                                 const Standard_Integer theMode)
{
    Precompute();
    thePrs->Clear();
    // The old records are dropped before the steps below, because these append to them. Otherwise
    // a recompute would leave pickable geometry at former places.
    mySelectionGeom.Clear (theMode);
    myTextSelection.clear();
    ComputePolyLines (thePrs, theMode);
    ComputeTriangles (thePrs, theMode);
    // ComputeSelection tests this flag. It is set before the text step and regardless of
    // IsValid(), so lines and triangles can be picked even when the labels are rejected.
    mySelectionGeom.IsComputed = Standard_True;
    if (!myLabels.empty() && IsValid()) {
        ComputeText (thePrs, theMode);
    }
}

void ModelPrs_AISLabel::ComputePolyLines (const Handle(Prs3d_Presentation)& thePrs, int)
{
    const int aNbLines = myPolyLines.NumberOfPolyLines();
    if (aNbLines == 0) {
        return;
    }
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect (myDrawer->DimensionAspect()->LineAspect()->Aspect());
    for (int i = 0; i < aNbLines; ++i) {
        const int aNbVertices = myPolyLines.NumberOfVertices (i);
        // A line needs two points; a shorter one is neither drawn nor recorded for picking.
        if (aNbVertices < 2) {
            continue;
        }
        Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (aNbVertices);
        // The reference points into mySelectionGeom, so the points appended below are what
        // ComputeDimensionLineSensitives later turns into sensitive curves.
        SelectionGeometry::Curve& aCurve = mySelectionGeom.NewCurve();
        for (int j = 0; j < aNbVertices; ++j) {
            const gp_Pnt aPnt = myPolyLines.Coordinate (i, j);
            anArray->AddVertex (aPnt);
            aCurve.Append (aPnt);
        }
        aGroup->AddPrimitiveArray (anArray);
    }
}

void ModelPrs_AISLabel::ComputeTriangles (const Handle(Prs3d_Presentation)& thePrs, int)
{
    if (myTriangles.NumberOfVertices() == 0) {
        return;
    }
    const int aNbFaces = myTriangles.NumberOfFaces();
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    aGroup->SetGroupPrimitivesAspect (myDrawer->ShadingAspect()->Aspect());
    // Vertices are not shared between faces, so that a face can carry its own normal: 10 faces
    // take 30 vertices.
    Handle(Graphic3d_ArrayOfTriangles) anArray = new Graphic3d_ArrayOfTriangles (3 * aNbFaces, 0, Graphic3d_ArrayFlags_VertexNormal);
    const bool hasNormals = myTriangles.HasNormals();
    for (int i = 0; i < aNbFaces; ++i) {
        gp_Vec aFaceNormal;
        // Without vertex normals the three corners get the face's normal, which is worked out once
        // per face.
        if (!hasNormals) {
            const ModelData_BaseVector<float> aNormal = myTriangles.FaceNormal (i);
            aFaceNormal = gp_Vec (aNormal.X(), aNormal.Y(), aNormal.Z());
        }
        for (int j = 0; j < 3; ++j) {
            gp_Vec aNormal = aFaceNormal;
            if (hasNormals) {
                const ModelData_BaseVector<float>& aVertexNormal = myTriangles.VertexNormal (i, j);
                aNormal = gp_Vec (aVertexNormal.X(), aVertexNormal.Y(), aVertexNormal.Z());
            }
            // A degenerate triangle can give a zero normal, for which Normalize and gp_Dir raise
            // an exception. The plane's normal stands in for it.
            if (aNormal.Magnitude() > gp::Resolution()) {
                aNormal.Normalize();
            } else {
                aNormal = gp_Vec (myPlane.Axis().Direction());
            }
            anArray->AddVertex (myTriangles.Coordinate (i, j), gp_Dir (aNormal));
        }
    }
    aGroup->AddPrimitiveArray (anArray);
}

void ModelPrs_AISLabel::ComputeText (const Handle(Prs3d_Presentation)& thePrs, int theMode)
{
    for (size_t i = 0; i < myLabels.size(); ++i) {
        const LabelData& aLabel = myLabels[i];
        // The footnote comes before the test for empty text, so a label without text still gets
        // its leader line.
        if (aLabel.HasFootnote) {
            ComputeFootnoteForText (thePrs, theMode, aLabel);
        }
        if (aLabel.Text.IsEmpty()) {
            continue;
        }
        if (aLabel.Is3d) {
            Compute3dText (thePrs, theMode, aLabel, i);
        } else {
            Compute2dText (thePrs, theMode, aLabel);
        }
    }
}

void ModelPrs_AISLabel::ComputeFootnoteForText (const Handle(Prs3d_Presentation)& thePrs, int theMode,
                                                const LabelData& theLabel)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    const bool hasUnderline = theLabel.Is3d;
    // The line runs from the anchor to the label's position, and for 3D text on along the label's
    // direction as an underline. 2D text stops at the position, hence two vertices instead of
    // three.
    Handle(Graphic3d_ArrayOfPolylines) anArray = new Graphic3d_ArrayOfPolylines (hasUnderline ? 3 : 2);
    anArray->AddVertex (theLabel.FootnoteAnchor);
    anArray->AddVertex (theLabel.Position);
    if (hasUnderline) {
        // The underline spans the drawn text box, (w + 2e) x s, so that it
        // ends where the text ends.
        double aLength = 0.0;
        size_t anIndex = 0;
        // The label is found by address, so theLabel has to be a reference into myLabels. For a
        // copy the loop would run to the end, textShapeIndex would return -1 and the underline
        // would have zero length.
        for (; anIndex < myLabels.size() && &myLabels[anIndex] != &theLabel; ++anIndex) {}
        const int aShape = textShapeIndex (anIndex);
        if (aShape >= 0) {
            const double aScale = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (theLabel.Height);
            aLength = (myTextSizes[aShape].first + 0.2 * theLabel.Height) * aScale;
        }
        anArray->AddVertex (theLabel.Position.Translated (gp_Vec (theLabel.Direction) * aLength));
    }
    // The stencil test is switched on before the line is added and off again after it, so that it
    // covers the line alone and does not carry over to what the group receives later.
    const bool toStencil = !hasUnderline && theMode == 0;
    if (toStencil) {
        aGroup->SetStencilTestOptions (Standard_True);
    }
    aGroup->SetGroupPrimitivesAspect (myDrawer->DimensionAspect()->LineAspect()->Aspect());
    aGroup->AddPrimitiveArray (anArray);
    if (toStencil) {
        aGroup->SetStencilTestOptions (Standard_False);
    }
}

void ModelPrs_AISLabel::Compute3dText (const Handle(Prs3d_Presentation)& thePrs, int,
                                       const LabelData& theLabel, size_t theIndex)
{
    thePrs->NewGroup();
    const int aShapeIndex = textShapeIndex (theIndex);
    if (aShapeIndex < 0) {
        return;
    }
    const TopoDS_Shape& aShape = myTextShapes[aShapeIndex];
    const double aW = myTextSizes[aShapeIndex].first;
    const double aH = myTextSizes[aShapeIndex].second;
    const double aScale = ModelPrs_BRepFont::ModelPrs_BRepTextBuilder::Scale (theLabel.Height);
    // Margin around the text, a tenth of the label height. The factor 0.2 in
    // ComputeFootnoteForText is this margin taken twice, so the two have to change together.
    const double anE = 0.1 * theLabel.Height;

    Bnd_Box aBox;
    BRepBndLib::AddClose (aShape, aBox);
    double aXmin = 0.0, aYmin = 0.0, aZmin = 0.0, aXmax = 0.0, aYmax = 0.0, aZmax = 0.0;
    // Bnd_Box::Get raises an exception for a void box, as a shape without geometry would give. The
    // zeros above then stand for its extent.
    if (!aBox.IsVoid()) {
        aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    }

    const gp_Dir aNormal = myPlane.Axis().Direction();
    // X is the reversed label direction, so the negative offsets used below lead away from
    // Position along the label. With normal Z and direction X, the local point (-3, -1) lies 3 to
    // the right and 1 up.
    const gp_Ax3 aFrame (theLabel.Position, aNormal, ModelPrs_AISLabel_Perpendicular (theLabel.Direction.Reversed(), aNormal));
    gp_Trsf aScaleTrsf;
    aScaleTrsf.SetScale (gp::Origin(), aScale);
    gp_Trsf aShift;
    // Moves the centre of the scaled glyph box to minus (half size plus margin) times scale. With
    // width 10, margin 1 and scale 0.5 the centre lies 3 from Position; glyphs 10 wide cover 0.5
    // to 5.5, inside the underline of length 6.
    aShift.SetTranslation (gp_Vec ((-(aXmin + aXmax) / 2.0 - aW / 2.0 - anE) * aScale,
                                   (-(aYmin + aYmax) / 2.0 - aH / 2.0 - anE) * aScale, 0.0));
    gp_Trsf aPlace;
    aPlace.SetTransformation (aFrame, gp_Ax3 (gp::XOY()));
    // The product applies from right to left: scale about the origin, shift in the local frame,
    // placement in the label's plane, then the label's own transformation. The shift is already
    // multiplied by the scale, so swapping those two would scale it twice.
    const gp_Trsf aTotal = theLabel.Transformation * aPlace * aShift * aScaleTrsf;
    // The kernel refuses scaled locations unless asked; the glyphs are only
    // drawn from their triangulation, which takes the scale.
    const TopoDS_Shape aPlaced = aShape.Moved (TopLoc_Location (aTotal), false);

    // The same centre that the shift produces, carried through the placement and the label's
    // transformation. It serves as the pivot for flipping and as the centre of the pick rectangle.
    const gp_Pnt aCentre = gp_Pnt (-(aW / 2.0 + anE) * aScale, -(aH / 2.0 + anE) * aScale, 0.0)
                               .Transformed (theLabel.Transformation * aPlace);
    const gp_Ax2 aFlipPlane (aCentre, aNormal.Transformed (theLabel.Transformation),
                             ModelPrs_AISLabel_Perpendicular (theLabel.Direction.Reversed(), aNormal).Transformed (theLabel.Transformation));
    // Flipping turns the text about this frame so that it stays readable from other viewpoints.
    // The call that switches it off has to follow the glyphs, or later content would flip as well.
    thePrs->CurrentGroup()->SetFlippingOptions (Standard_True, aFlipPlane);
    ModelPrs_BRepRepresentationHelper::AddPresentation (aPlaced, myDrawer, thePrs, 1);
    thePrs->CurrentGroup()->SetFlippingOptions (Standard_False, gp_Ax2());

    SelectionGeometry aGeom;
    aGeom.Clear (0);
    aGeom.TextPos = aCentre;
    aGeom.TextDir = theLabel.Direction.Reversed();
    // The recorded width includes the margin on both sides and equals the underline's length; the
    // height is that of the text without margins.
    aGeom.TextWidth = (aW + 2.0 * anE) * aScale;
    aGeom.TextHeight = aH * aScale;
    aGeom.IsComputed = Standard_True;
    myTextSelection.push_back (aGeom);
}

void ModelPrs_AISLabel::Compute2dText (const Handle(Prs3d_Presentation)& thePrs, int, const LabelData& theLabel)
{
    const Handle(Graphic3d_Group) aGroup = thePrs->NewGroup();
    Prs3d_Text::Draw (aGroup, myDrawer->DimensionAspect()->TextAspect(), theLabel.Text, theLabel.Position);

    SelectionGeometry aGeom;
    aGeom.Clear (0);
    // No width or height is recorded, since ComputeTextSelection builds a circle for 2D text from
    // the position, the direction and a tolerance.
    aGeom.TextPos = theLabel.Position;
    aGeom.TextDir = theLabel.Direction;
    aGeom.IsComputed = Standard_True;
    myTextSelection.push_back (aGeom);
}

// Mode 0 makes the whole annotation pickable under one owner, mode 1 takes the lines and arrows,
// and mode 2 the triangles and texts. Other modes add nothing.
void ModelPrs_AISLabel::ComputeSelection (const Handle(SelectMgr_Selection)& theSelection,
                                          const Standard_Integer theMode)
{
    if (!mySelectionGeom.IsComputed) {
        return;
    }
    Handle(SelectMgr_EntityOwner) anOwner;
    if (theMode == 0) {
        anOwner = new SelectMgr_EntityOwner (this, 5);
    } else if (theMode == 1 || theMode == 2) {
        // The owners of parts have priority 6 against 5 for the whole, so a part wins where both
        // are active under the cursor.
        anOwner = new PrsDim_DimensionOwner (this, static_cast<PrsDim_DimensionSelectionMode> (theMode), 6);
    } else {
        return;
    }
    if (myPolyLines.NumberOfPolyLines() > 0 && (theMode == 0 || theMode == 1)) {
        ComputeDimensionLineAndArrowSelection (theSelection, anOwner);
    }
    if (myTriangles.NumberOfVertices() > 0 && (theMode == 0 || theMode == 2)) {
        ComputeTrianglesSelection (theSelection, anOwner);
    }
    if (!myLabels.empty() && (theMode == 0 || theMode == 2)) {
        ComputeTextSelection (theSelection, anOwner);
    }
    if (theMode == 0) {
        ComputeFlyoutSelection (theSelection, anOwner);
    }
}

void ModelPrs_AISLabel::ComputeDimensionLineAndArrowSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                               const Handle(SelectMgr_EntityOwner)& theOwner)
{
    // Lines and arrows are gathered in one group, which enters the selection as a single entity
    // once it is filled.
    Handle(Select3D_SensitiveGroup) aGroup = new Select3D_SensitiveGroup (theOwner, Standard_True);
    ComputeDimensionLineSensitives (aGroup, theOwner);
    ComputeArrowSensitives (aGroup, theOwner);
    theSelection->Add (aGroup);
}

void ModelPrs_AISLabel::ComputeDimensionLineSensitives (const Handle(Select3D_SensitiveGroup)& theGroup,
                                                        const Handle(SelectMgr_EntityOwner)& theOwner)
{
    for (SelectionGeometry::SeqOfCurves::Iterator anIt (mySelectionGeom.DimensionLine); anIt.More(); anIt.Next()) {
        const SelectionGeometry::Curve& aCurve = *anIt.Value();
        // Both the array and the recorded curve count from 1. ComputePolyLines records no curve
        // with fewer than two points, so the array is not empty.
        Handle(TColgp_HArray1OfPnt) aPoints = new TColgp_HArray1OfPnt (1, aCurve.Length());
        for (int i = 1; i <= aCurve.Length(); ++i) {
            aPoints->SetValue (i, aCurve.Value (i));
        }
        theGroup->Add (new Select3D_SensitiveCurve (theOwner, aPoints));
    }
}

void ModelPrs_AISLabel::ComputeArrowSensitives (const Handle(Select3D_SensitiveGroup)& theGroup,
                                                const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const Handle(Prs3d_DimensionAspect)& anAspect = myDrawer->DimensionAspect();
    for (SelectionGeometry::SeqOfArrows::Iterator anIt (mySelectionGeom.Arrows); anIt.More(); anIt.Next()) {
        const SelectionGeometry::Arrow& anArrow = *anIt.Value();
        gp_Pnt aSide1, aSide2;
        const gp_Dir& aPlaneNormal = myPlane.Axis().Direction();
        PointsForArrow (anArrow.Position, anArrow.Direction, aPlaneNormal, anAspect->ArrowAspect()->Length(),
                        anAspect->ArrowAspect()->Angle(), aSide1, aSide2);
        theGroup->Add (new Select3D_SensitiveTriangle (theOwner, anArrow.Position, aSide1, aSide2));
        if (!anAspect->IsArrows3d()) {
            continue;
        }
        // A second triangle at right angles to the first lets a 3D arrow be picked when its plane
        // is seen edge-on.
        const gp_Dir aSecondNormal = anArrow.Direction.Crossed (aPlaneNormal);
        PointsForArrow (anArrow.Position, anArrow.Direction, aSecondNormal, anAspect->ArrowAspect()->Length(),
                        anAspect->ArrowAspect()->Angle(), aSide1, aSide2);
        theGroup->Add (new Select3D_SensitiveTriangle (theOwner, anArrow.Position, aSide1, aSide2));
    }
}

void ModelPrs_AISLabel::ComputeTrianglesSelection (const Handle(SelectMgr_Selection)& theSelection,
                                                   const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const int aNbNodes = myTriangles.NumberOfVertices();
    const int aNbFaces = myTriangles.NumberOfFaces();
    if (aNbNodes <= 0 || aNbFaces <= 0) {
        return;
    }
    Handle(Poly_Triangulation) aTri = new Poly_Triangulation (aNbNodes, aNbFaces, false);
    for (int i = 1; i <= aNbNodes; ++i) {
        // Nodes are filled through the faces below, so a vertex that no face uses keeps the origin
        // instead of an undefined value.
        aTri->SetNode (i, gp::Origin());
    }
    for (int i = 0; i < aNbFaces; ++i) {
        int aNodes[3];
        for (int j = 0; j < 3; ++j) {
            // The set counts vertices from 0 and Poly_Triangulation from 1: index 0 becomes node
            // 1. The range test has to come before SetNode, which would otherwise be given a node
            // outside the array.
            aNodes[j] = myTriangles.CoordinateIndex (i, j) + 1;
            if (aNodes[j] < 1 || aNodes[j] > aNbNodes) {
                return; // an index the set cannot hold: no sensitive rather than a bad one
            }
            aTri->SetNode (aNodes[j], myTriangles.Coordinate (i, j));
        }
        aTri->SetTriangle (i + 1, Poly_Triangle (aNodes[0], aNodes[1], aNodes[2]));
    }
    theSelection->Add (new Select3D_SensitiveTriangulation (theOwner, aTri, TopLoc_Location(), Standard_True));
}

void ModelPrs_AISLabel::ComputeTextSelection (const Handle(SelectMgr_Selection)& theSelection,
                                              const Handle(SelectMgr_EntityOwner)& theOwner)
{
    const gp_Dir aNormal = myPlane.Axis().Direction();
    const bool is3d = myDrawer->DimensionAspect()->IsText3d();
    for (const SelectionGeometry& aGeom : myTextSelection) {
        // gp_Ax2 refuses an X direction parallel to the normal; the helper supplies a
        // perpendicular one in that case as well.
        const gp_Ax2 aFrame (aGeom.TextPos, aNormal, ModelPrs_AISLabel_Perpendicular (aGeom.TextDir, aNormal));
        if (!is3d) {
            // A tolerance of zero would shrink the circle to a point, so a radius of 1 replaces
            // it.
            const double aRadius = mySelToleranceForText2d != 0.0 ? mySelToleranceForText2d : 1.0;
            theSelection->Add (new Select3D_SensitiveCircle (theOwner, gp_Circ (aFrame, aRadius), Standard_True, 12));
            continue;
        }
        const double aHalfW = aGeom.TextWidth / 2.0;
        const double aHalfH = aGeom.TextHeight / 2.0;
        gp_Trsf aToFrame;
        aToFrame.SetTransformation (gp_Ax3 (aFrame), gp_Ax3 (gp::XOY()));
        Handle(Poly_Triangulation) aTri = new Poly_Triangulation (4, 2, false);
        // The corners go round the centre in order: for width 12 and height 4 they are (-6, -2),
        // (-6, 2), (6, 2) and (6, -2). The two triangles share the diagonal from node 1 to node 3
        // and so cover the rectangle without a gap.
        aTri->SetNode (1, gp_Pnt (-aHalfW, -aHalfH, 0.0).Transformed (aToFrame));
        aTri->SetNode (2, gp_Pnt (-aHalfW, aHalfH, 0.0).Transformed (aToFrame));
        aTri->SetNode (3, gp_Pnt (aHalfW, aHalfH, 0.0).Transformed (aToFrame));
        aTri->SetNode (4, gp_Pnt (aHalfW, -aHalfH, 0.0).Transformed (aToFrame));
        aTri->SetTriangle (1, Poly_Triangle (1, 2, 3));
        aTri->SetTriangle (2, Poly_Triangle (1, 3, 4));
        // The last argument makes the interior sensitive, so a click between the glyphs picks the
        // text too.
        theSelection->Add (new Select3D_SensitiveTriangulation (theOwner, aTri, TopLoc_Location(), Standard_True));
    }
}

} // namespace internal
} // namespace velto
