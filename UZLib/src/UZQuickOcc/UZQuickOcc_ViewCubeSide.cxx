/*
 * Draws one element of the view cube and tests picking rays against it, both from the record that
 * SideParams copies out of the shared table. The first Render calls Init, which builds the
 * triangle buffer and, for a labelled element, the label; later frames reuse them. Release drops
 * both, so the next Render builds them again. Picking uses only the table data and works before
 * any OpenGL resource exists.
 */
#include <UZQuickOcc_ViewCubeSide.hxx>

#include <UZQuickOcc_ViewCubeHelper.hxx>
#include <UZQuickOcc_ViewCubeTable.hxx>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <Graphic3d_Aspects.hxx>
#include <OpenGl_Context.hxx>

#include <algorithm>
#include <iostream>
#include <limits>

namespace velto {
namespace internal {

namespace {

// Each call makes a separate aspect, so recolouring the hovered state leaves the normal and
// pressed ones alone. White ambient and diffuse terms with black specular leave the shading
// without a highlight.
Handle(Graphic3d_Aspects) UZQuickOcc_SideFaceAspect()
{
    Handle(Graphic3d_Aspects) anAspect  = new Graphic3d_Aspects();
    // This is a copy of the material, so the changes reach the aspect only through the two setters
    // below.
    Graphic3d_MaterialAspect  aMaterial = anAspect->FrontMaterial();
    aMaterial.SetAmbientColor (Quantity_Color (1., 1., 1., Quantity_TOC_RGB));
    aMaterial.SetDiffuseColor (Quantity_Color (1., 1., 1., Quantity_TOC_RGB));
    aMaterial.SetSpecularColor (Quantity_Color (0., 0., 0., Quantity_TOC_RGB));
    anAspect->SetFrontMaterial (aMaterial);
    anAspect->SetBackMaterial (aMaterial);
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Gouraud);
    return anAspect;
}

// Unlit, so the text keeps one colour whichever way the cube is turned; black stands until
// SetColors is called.
Handle(Graphic3d_Aspects) UZQuickOcc_SideTextAspect()
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
    anAspect->SetInteriorColor (Quantity_Color (0., 0., 0., Quantity_TOC_RGB));
    return anAspect;
}

// Clamps before narrowing, because converting a double beyond the range of float is undefined:
// 1e300 becomes the largest float. A NaN also ends up as the largest float, since std::min keeps
// its first argument when the comparison fails.
float UZQuickOcc_ToFloat (double theValue)
{
    const double aMax = static_cast<double> (std::numeric_limits<float>::max());
    return static_cast<float> (std::max (-aMax, std::min (aMax, theValue)));
}

// Deleter of myTriangles. It has no OpenGL context to work with, so Release must have freed the
// buffers before the last owner goes.
void UZQuickOcc_DeleteArray (OpenGl_PrimitiveArray* theArray)
{
    delete theArray;
}

} // namespace

UZQuickOcc_ViewCubeSide::UZQuickOcc_ViewCubeSide (V3d_TypeOfOrientation theOrientation)
    : UZQuickOcc_ViewCubeElement (static_cast<int> (theOrientation)),
      myNormalAspect (UZQuickOcc_SideFaceAspect()),
      myHoveredAspect (UZQuickOcc_SideFaceAspect()),
      myPressedAspect (UZQuickOcc_SideFaceAspect()),
      myTextAspect (UZQuickOcc_SideTextAspect())
{
}

UZQuickOcc_ViewCubeSide::~UZQuickOcc_ViewCubeSide() = default;

UZQuickOcc_ViewCubeSide::CubeSideParams UZQuickOcc_ViewCubeSide::SideParams (int theOrientation)
{
    CubeSideParams aParams;
    const int aCount = static_cast<int> (sizeof (UZQuickOccViewCubeTable::Elements) / sizeof (UZQuickOccViewCubeTable::Elements[0]));
    // With the empty record, Init builds no mesh and no label, and IsIntersected finds no hit.
    if (theOrientation < 0 || theOrientation >= aCount) {
        std::cerr << "UZQuickOcc_ViewCube::CubeSide::SideParams (ViewCubeElement theSide): invalid cube side" << std::endl;
        return aParams;
    }
    const UZQuickOccViewCubeTable::Element& anElement = UZQuickOccViewCubeTable::Elements[theOrientation];
    // First and Count are in array entries, not vertices, as the arrays are flat with three
    // entries to a vertex. Indices are relative to the element's own slice: index 2 reads entries
    // 6, 7 and 8 of the copied vector.
    aParams.myVertices.assign (UZQuickOccViewCubeTable::Positions + anElement.First, UZQuickOccViewCubeTable::Positions + anElement.First + anElement.Count);
    aParams.myNormals.assign (UZQuickOccViewCubeTable::Normals + anElement.First, UZQuickOccViewCubeTable::Normals + anElement.First + anElement.Count);
    aParams.myVertexIndices.assign (UZQuickOccViewCubeTable::Indices + anElement.FirstIndex,
                                    UZQuickOccViewCubeTable::Indices + anElement.FirstIndex + anElement.IndexCount);
    // Positions and normals are sliced alike, so one index serves both.
    aParams.myNormalIndices = aParams.myVertexIndices;
    // Only values 0 to 5 carry a label, placed on one axis: 4 gives coordinate 4 % 3 + 1 = 2 and a
    // negative offset, so the label sits at (0, -0.401, 0).
    if (theOrientation < 6) {
        aParams.myLabelText = anElement.Label;
        const double anOffset = theOrientation < 3 ? 0.401 : -0.401;
        aParams.myLabelPosition.SetCoord (theOrientation % 3 + 1, anOffset);
    }
    return aParams;
}

void UZQuickOcc_ViewCubeSide::SetColors (const QColor& theNormal, const QColor& theHovered, const QColor& thePressed, const QColor& theText)
{
    SetColor (myNormalAspect, theNormal);
    SetColor (myHoveredAspect, theHovered);
    SetColor (myPressedAspect, thePressed);
    SetColor (myTextAspect, theText);
}

void UZQuickOcc_ViewCubeSide::SetTextFont (const char* theName, Font_FontAspect theAspect)
{
    SetTextFontName (myTextAspect, theName);
    SetTextFontAspect (myTextAspect, theAspect);
}

// Does nothing until Init has made the label, and nothing for an element without one, so a size
// has to be set again after the first frame.
void UZQuickOcc_ViewCubeSide::SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize)
{
    if (myLabel && myLabel->FontSize() != theSize) {
        myLabel->SetFontSize (theContext, theSize);
    }
}

void UZQuickOcc_ViewCubeSide::Init (const Handle(OpenGl_Workspace)& theWorkspace)
{
    // Set even when the record turns out empty: IsInit then holds, Init isn't repeated each frame,
    // and Render can use the pointer unchecked.
    myTriangles.reset (new OpenGl_PrimitiveArray (nullptr), UZQuickOcc_DeleteArray);
    const CubeSideParams aParams = SideParams (Type());
    const int            aNb     = static_cast<int> (aParams.myVertexIndices.size());
    if (aNb > 0) {
        // The indexed mesh is unrolled to one vertex per index, so six indices give six vertices
        // and the edges 1 to 6.
        Handle(Graphic3d_ArrayOfTriangles) aTriangles = new Graphic3d_ArrayOfTriangles (aNb, aNb, Graphic3d_ArrayFlags_VertexNormal);
        for (int i = 0; i < aNb; ++i) {
            const size_t aV = aParams.myVertexIndices[static_cast<size_t> (i)] * 3;
            const size_t aN = aParams.myNormalIndices[static_cast<size_t> (i)] * 3;
            gp_Vec aNormal (aParams.myNormals[aN], aParams.myNormals[aN + 1], aParams.myNormals[aN + 2]);
            // Normalize raises an exception on a zero vector, so such a normal is passed on as it
            // is.
            if (aNormal.Magnitude() > 0.) {
                aNormal.Normalize();
            }
            aTriangles->AddVertex (UZQuickOcc_ToFloat (aParams.myVertices[aV]), UZQuickOcc_ToFloat (aParams.myVertices[aV + 1]),
                                   UZQuickOcc_ToFloat (aParams.myVertices[aV + 2]), UZQuickOcc_ToFloat (aNormal.X()),
                                   UZQuickOcc_ToFloat (aNormal.Y()), UZQuickOcc_ToFloat (aNormal.Z()));
        }
        // Vertex numbers in Graphic3d arrays start at 1.
        for (int i = 1; i <= aNb; ++i) {
            aTriangles->AddEdge (i);
        }
        myTriangles->InitBuffers (theWorkspace->GetGlContext(), Graphic3d_TOPA_TRIANGLES, aTriangles->Indices(), aTriangles->Attributes(),
                                  aTriangles->Bounds());
    }
    if (!aParams.myLabelText.empty()) {
        const NCollection_Vec3<float> anAnchor (static_cast<float> (aParams.myLabelPosition.X()), static_cast<float> (aParams.myLabelPosition.Y()),
                                                static_cast<float> (aParams.myLabelPosition.Z()));
        myLabel = std::make_shared<ModelPrs_PlaneText3d> (aParams.myLabelText.c_str(), anAnchor, 16.f, Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER);
        myLabel->SetOrientation (Orientation());
    }
}

void UZQuickOcc_ViewCubeSide::Render (const Handle(OpenGl_Workspace)& theWorkspace)
{
    if (!IsInit()) {
        Init (theWorkspace);
    }
    // Read once, as the GUI thread may change the state while the choice below is made. A state
    // outside 0 to 2 draws with the aspects already set in the workspace.
    const int             aState  = State();
    const OpenGl_Aspects* anAspect = aState == 0 ? &myNormalAspect : aState == 1 ? &myHoveredAspect : aState == 2 ? &myPressedAspect : nullptr;
    const OpenGl_Aspects* aPrevious = anAspect ? theWorkspace->SetAspects (anAspect) : nullptr;
    myTriangles->Render (theWorkspace);
    if (aPrevious) {
        theWorkspace->SetAspects (aPrevious);
    }
    // A font size of 2 or less hides the label.
    if (myLabel && myLabel->FontSize() > 2) {
        const OpenGl_Aspects* aPrevText = theWorkspace->SetAspects (&myTextAspect);
        myLabel->Render (theWorkspace);
        theWorkspace->SetAspects (aPrevText);
    }
}

// The label goes too, and with it any size given to SetFontSize; the next Init creates a new one.
void UZQuickOcc_ViewCubeSide::Release (OpenGl_Context* theContext)
{
    if (myTriangles) {
        myTriangles->Release (theContext);
        myTriangles.reset();
    }
    if (myLabel) {
        myLabel->Release (theContext);
        myLabel.reset();
    }
}

// Returns the first triangle hit in table order, not the nearest to theP0. The point may be
// overwritten even when the result is false, since Intersect writes it before its last tests.
bool UZQuickOcc_ViewCubeSide::IsIntersected (const gp_XYZ& theP0, const gp_XYZ& theP1, gp_XYZ& theHit) const
{
    const CubeSideParams aParams = SideParams (Type());
    auto aVertex = [&] (size_t theIndex) {
        return gp_XYZ (aParams.myVertices[theIndex * 3], aParams.myVertices[theIndex * 3 + 1], aParams.myVertices[theIndex * 3 + 2]);
    };
    // Written as i + 2 < size because size() - 2 would wrap round on an empty list.
    for (size_t i = 0; i + 2 < aParams.myVertexIndices.size(); i += 3) {
        if (UZQuickOcc_ViewCubeHelper::Intersect (theP0, theP1, aVertex (aParams.myVertexIndices[i]), aVertex (aParams.myVertexIndices[i + 1]),
                                                  aVertex (aParams.myVertexIndices[i + 2]), theHit)) {
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
