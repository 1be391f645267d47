/*
 * Supplies what the cube's elements share: their meshes, their drawing aspects, the ray test for
 * picking and the GL state they are drawn in. SideParams copies one element's slice out of the
 * static tables. RenderingData starts with fixed aspects, and Update later puts the style's
 * colours into five of them. OverlayState saves the view's state when constructed and restores it
 * when destroyed, so it has to enclose the drawing.
 */
#include <ModelPrs_OCCViewCubeHelper.hxx>

#include <ModelPrs_OCCViewCubeSide.hxx>
#include <ModelPrs_ViewCubeTable.hxx>

#include <ModelPrs_ViewCubeStyle.hxx>

#include <Graphic3d_Aspects.hxx>
#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore11Fwd.hxx>

#include <algorithm>
#include <cmath>
#include <iostream>

namespace velto {
namespace internal {

ModelPrs_OCCViewCubeHelper::CubeSideParams ModelPrs_OCCViewCubeHelper::SideParams (ModelPrs_CameraPositionType theSide)
{
    CubeSideParams aParams;
    const double aHalfWidth = ModelPrs_OCCViewCubeSide::DefaultWidth() * 0.5;

    // The unsigned cast lets one comparison catch negative values too: -1 becomes 4294967295 and
    // fails the range check.
    const auto aSide = static_cast<std::uint32_t> (theSide);
    if (aSide >= std::size (ViewCubeTable::Elements)) {
        std::cerr << "ModelPrs_OCCViewCubeHelper::SideParams (ViewCubeElement theSide): invalid cube side" << std::endl;
        return aParams;
    }

    const ViewCubeTable::Element& anElement = ViewCubeTable::Elements[aSide];
    // First and Count count single numbers, not vertices, so three vertices take up nine entries.
    // Positions and normals use the same range and must stay parallel in the tables.
    aParams.Vertices.assign (ViewCubeTable::Positions + anElement.First,
                             ViewCubeTable::Positions + anElement.First + anElement.Count);
    aParams.Normals.assign (ViewCubeTable::Normals + anElement.First,
                            ViewCubeTable::Normals + anElement.First + anElement.Count);
    aParams.VertexIndices.assign (ViewCubeTable::Indices + anElement.FirstIndex,
                                  ViewCubeTable::Indices + anElement.FirstIndex + anElement.IndexCount);
    // Normal i belongs to vertex i, so one index list serves both.
    aParams.NormalIndices = aParams.VertexIndices;

    if (aSide < 6) {
        // The label floats just outside the panel so that it is never hidden by it.
        aParams.Label = anElement.Label;
        // Sides 0 to 2 look along the positive axes and 3 to 5 along the negative ones, with the
        // remainder by 3 choosing the axis. With a half width of 0.4, side 4 gets axis 1 and
        // offset -0.401.
        const double anOffset = aSide < 3 ? aHalfWidth + 0.001 : -aHalfWidth - 0.001;
        const int    anAxis   = static_cast<int> (aSide % 3);
        aParams.LabelPosition[static_cast<size_t> (anAxis)] = anOffset;
    }
    return aParams;
}

namespace {

Handle(Graphic3d_Aspects) ModelPrs_CubeFaceAspect()
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    // This is a local copy, so the changes count only once it is set back for front and back
    // below.
    Graphic3d_MaterialAspect  aMaterial = anAspect->FrontMaterial();
    aMaterial.SetAmbientColor (Quantity_Color (1., 1., 1., Quantity_TOC_RGB));
    aMaterial.SetDiffuseColor (Quantity_Color (1., 1., 1., Quantity_TOC_RGB));
    // Black specular leaves out highlights, so a panel's shade varies only with the ambient and
    // diffuse light.
    aMaterial.SetSpecularColor (Quantity_Color (0., 0., 0., Quantity_TOC_RGB));
    anAspect->SetFrontMaterial (aMaterial);
    anAspect->SetBackMaterial (aMaterial);
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Gouraud);
    return anAspect;
}

Handle(Graphic3d_Aspects) ModelPrs_CubeTextAspect (Font_FontAspect theFontAspect)
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    anAspect->SetTextFont (new TCollection_HAsciiString ("UZQuickOccFont"));
    anAspect->SetTextFontAspect (theFontAspect);
    // Unlit, so that a label keeps its colour however the cube is turned. The black set next holds
    // until Update replaces it.
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
    anAspect->SetInteriorColor (Quantity_Color (0., 0., 0., Quantity_TOC_RGB));
    return anAspect;
}

// The axes keep the colours given here, since Update does not touch them.
Handle(Graphic3d_Aspects) ModelPrs_CubeAxisAspect (double theR, double theG, double theB)
{
    Handle(Graphic3d_Aspects) anAspect = new Graphic3d_Aspects();
    anAspect->SetShadingModel (Graphic3d_TypeOfShadingModel_Unlit);
    anAspect->SetInteriorColor (Quantity_Color (theR, theG, theB, Quantity_TOC_RGB));
    anAspect->SetLineWidth (3.f);
    return anAspect;
}

Quantity_Color ModelPrs_CubeColor (const ModelData_Color& theColor)
{
    // Style colours are taken as sRGB and converted to the linear values Quantity_Color stores, so
    // a channel of 0.5 becomes about 0.214. Passing them as Quantity_TOC_RGB would draw them too
    // bright.
    return Quantity_Color (theColor.R(), theColor.G(), theColor.B(), Quantity_TOC_sRGB);
}

void ModelPrs_CubeRecolor (OpenGl_Aspects& theAspect, const ModelData_Color& theColor)
{
    // The aspect is held by handle, so the new colour goes into a copy and the old object stays as
    // it was. Font, material and shading carry over.
    Handle(Graphic3d_Aspects) aCopy = new Graphic3d_Aspects (*theAspect.Aspect());
    aCopy->SetInteriorColor (ModelPrs_CubeColor (theColor));
    theAspect.SetAspect (aCopy);
}

} // namespace

// The three face aspects are built alike, so normal, hovered and pressed sides look the same until
// Update has run.
ModelPrs_OCCViewCubeHelper::RenderingData::RenderingData()
    : NormalFace (ModelPrs_CubeFaceAspect()),
      HoveredFace (ModelPrs_CubeFaceAspect()),
      PressedFace (ModelPrs_CubeFaceAspect()),
      FaceLabel (ModelPrs_CubeTextAspect (Font_FontAspect_Bold)),
      TrihedronLabel (ModelPrs_CubeTextAspect (Font_FontAspect_Regular)),
      XAxis (ModelPrs_CubeAxisAspect (1.0, 0.6, 0.6)),
      YAxis (ModelPrs_CubeAxisAspect (0.6, 1.0, 0.6)),
      ZAxis (ModelPrs_CubeAxisAspect (0.6, 0.6, 1.0))
{
}

// Callers serialise this with drawing, as SetStyle does by taking the cube's lock, because the
// elements read the same aspects while they render.
void ModelPrs_OCCViewCubeHelper::Update (RenderingData& theData, const ModelPrs_ViewCubeStyle& theStyle)
{
    ModelPrs_CubeRecolor (theData.TrihedronLabel, theStyle.TrihedronTextColor());
    ModelPrs_CubeRecolor (theData.FaceLabel, theStyle.TextColor());
    ModelPrs_CubeRecolor (theData.NormalFace, theStyle.NormalColor());
    ModelPrs_CubeRecolor (theData.HoveredFace, theStyle.HoveredColor());
    ModelPrs_CubeRecolor (theData.PressedFace, theStyle.PressedColor());
}

bool ModelPrs_OCCViewCubeHelper::Intersect (const gp_XYZ& theStart,
                                            const gp_XYZ& theEnd,
                                            const gp_XYZ& theA,
                                            const gp_XYZ& theB,
                                            const gp_XYZ& theC,
                                            gp_XYZ&       theHit)
{
    // The corner order does not matter here: triangles facing away are hit as well, and
    // FindElement sorts it out by taking the nearest hit.
    gp_XYZ       aNormal   = (theB - theA).Crossed (theC - theA);
    const double aNormalLen = aNormal.Modulus();
    if (aNormalLen <= 0.) {
        return false; // degenerate triangle
    }
    // With a unit normal the parallel test below does not depend on the triangle's size, though it
    // still scales with the segment's length.
    aNormal /= aNormalLen;
    const gp_XYZ aDir = theEnd - theStart;
    const double aDen = aNormal.Dot (aDir);
    // The segment runs parallel to the plane. As with a degenerate triangle, theHit is left
    // unwritten.
    if (std::abs (aDen) < 1e-7) {
        return false;
    }
    // aT is the position along the segment, 0 at the start and 1 at the end. Example: from z = 1
    // to z = -1 against the plane z = 0.4 gives -(1 - 0.4) / -2 = 0.3, and the hit lies at 1 - 2 *
    // 0.3 = 0.4.
    const double aT = -(aNormal.Dot (theStart) - aNormal.Dot (theA)) / aDen;
    theHit          = theStart + aDir * aT;
    return aT >= 0. && aT <= 1. && IsPointOnTriangle (theHit, theA, theB, theC);
}

bool ModelPrs_OCCViewCubeHelper::IsPointOnTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
    // From inside the triangle the corners surround the point, so the three angles make a full
    // turn: 3 * 120 degrees at the centre of an equilateral one. From outside, or off the plane,
    // the sum is smaller.
    gp_XYZ aV[3] = {theA - theP, theB - theP, theC - theP};
    for (gp_XYZ& aVec : aV) {
        const double aLen = aVec.Modulus();
        if (aLen <= 1e-12) {
            // On a corner: the angle sum says nothing there, but the point is
            // on the triangle (face centres are corners of the face meshes).
            return true;
        }
        aVec /= aLen;
    }
    double aSum = 0.;
    for (int i = 0; i < 3; ++i) {
        // The clamp is needed because rounding can push the dot product of two unit vectors just
        // past 1, where acos gives NaN and the comparison below would fail.
        aSum += std::acos (std::max (-1., std::min (1., aV[i].Dot (aV[(i + 1) % 3]))));
    }
    return std::abs (aSum * 180. / 3.14159265359 - 360.) <= 1e-7;
}

ModelPrs_OCCViewCubeHelper::OverlayState::OverlayState (OpenGl_Context&                theContext,
                                                        const NCollection_Mat4<float>& theWorldView,
                                                        const NCollection_Mat4<float>& theProjection,
                                                        const int                      theViewPort[4])
    : myContext (theContext)
{
    // Pushing first keeps the view's matrices for the destructor; setting them alone changes only
    // the stacks, and the Apply calls pass them on to the drawing.
    myContext.WorldViewState.Push();
    myContext.ProjectionState.Push();
    myContext.WorldViewState.SetCurrent (theWorldView);
    myContext.ProjectionState.SetCurrent (theProjection);
    myContext.ApplyProjectionMatrix();
    myContext.ApplyWorldViewMatrix();
    myContext.ApplyModelViewMatrix();

    OpenGl_GlCore11Fwd* aGl = myContext.core11fwd;
    myDepthTest             = aGl->glIsEnabled (GL_DEPTH_TEST) == GL_TRUE;
    myCull                  = aGl->glIsEnabled (GL_CULL_FACE) == GL_TRUE;
    // These are the GL defaults, so the saved state is still meaningful if a query writes nothing.
    GLint     aDepthFunc = GL_LESS, aCullMode = GL_BACK;
    GLboolean aDepthMask = GL_TRUE;
    aGl->glGetIntegerv (GL_DEPTH_FUNC, &aDepthFunc);
    aGl->glGetIntegerv (GL_CULL_FACE_MODE, &aCullMode);
    aGl->glGetBooleanv (GL_DEPTH_WRITEMASK, &aDepthMask);
    myDepthFunc = aDepthFunc;
    myCullMode  = aCullMode;
    myDepthMask = aDepthMask == GL_TRUE;
    if (!myDepthTest) {
        aGl->glEnable (GL_DEPTH_TEST);
    }
    aGl->glClear (GL_DEPTH_BUFFER_BIT);
    // With GL_LEQUAL a fragment at the same depth as an earlier one is still drawn, so later parts
    // show on coplanar earlier ones.
    aGl->glDepthFunc (GL_LEQUAL);
    if (!myDepthMask) {
        aGl->glDepthMask (GL_TRUE);
    }
    aGl->glCullFace (GL_BACK);
    if (!myCull) {
        aGl->glEnable (GL_CULL_FACE);
    }
    GLint aSaved[4] = {0, 0, 0, 0};
    aGl->glGetIntegerv (GL_VIEWPORT, aSaved);
    // Saved before the cube's viewport is set, since the destructor needs the view's own values.
    std::copy (aSaved, aSaved + 4, myViewPort);
    aGl->glViewport (theViewPort[0], theViewPort[1], theViewPort[2], theViewPort[3]);
}

ModelPrs_OCCViewCubeHelper::OverlayState::~OverlayState()
{
    OpenGl_GlCore11Fwd* aGl = myContext.core11fwd;
    // Only switches the constructor had to turn on are turned off again; cull mode and depth
    // function were set in any case and are put back in any case.
    if (!myDepthTest) {
        aGl->glDisable (GL_DEPTH_TEST);
    }
    if (!myCull) {
        aGl->glDisable (GL_CULL_FACE);
    }
    if (!myDepthMask) {
        aGl->glDepthMask (GL_FALSE);
    }
    aGl->glCullFace (static_cast<GLenum> (myCullMode));
    aGl->glDepthFunc (static_cast<GLenum> (myDepthFunc));
    myContext.WorldViewState.Pop();
    myContext.ProjectionState.Pop();
    // The matrices are applied after both pops, otherwise the cube's matrices would stay in use
    // for whatever the frame draws next.
    myContext.ApplyProjectionMatrix();
    myContext.ApplyWorldViewMatrix();
    myContext.ApplyModelViewMatrix();
    aGl->glViewport (myViewPort[0], myViewPort[1], myViewPort[2], myViewPort[3]);
}

} // namespace internal
} // namespace velto
