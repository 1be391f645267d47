/*
 * Builds, draws and hit-tests one element of the view cube from the parameters that
 * ModelPrs_OCCViewCubeHelper gives for its orientation. The GL mesh and the optional label are
 * made late: the first Render calls Initialize, and after a Release the next Render builds them
 * anew. Render picks the aspects from the hover or press state and draws the triangles, then the
 * label. IsIntersected asks for the same parameters itself and needs no GL context, so picking
 * works before the first frame.
 */
#include <ModelPrs_OCCViewCubeSide.hxx>

#include <Graphic3d_ArrayOfTriangles.hxx>
#include <OpenGl_Context.hxx>

namespace velto {
namespace internal {

namespace {

// Text runs along the first direction with the second up, so that it reads
// from outside the face.
bool ModelPrs_FaceLabelPlane (ModelPrs_CameraPositionType theSide, gp_Dir& theNormal, gp_Dir& theRight)
{
    // The up direction follows as normal x right: for Xpos (1,0,0) x (0,1,0) = (0,0,1). The four
    // side faces get up = +Z, Zpos gets +Y and Zneg gets -Y.
    switch (theSide) {
        case ModelPrs_CPT_Xpos: theNormal = gp_Dir (1, 0, 0); theRight = gp_Dir (0, 1, 0); return true;
        case ModelPrs_CPT_Ypos: theNormal = gp_Dir (0, 1, 0); theRight = gp_Dir (-1, 0, 0); return true;
        case ModelPrs_CPT_Zpos: theNormal = gp_Dir (0, 0, 1); theRight = gp_Dir (1, 0, 0); return true;
        case ModelPrs_CPT_Xneg: theNormal = gp_Dir (-1, 0, 0); theRight = gp_Dir (0, -1, 0); return true;
        case ModelPrs_CPT_Yneg: theNormal = gp_Dir (0, -1, 0); theRight = gp_Dir (1, 0, 0); return true;
        case ModelPrs_CPT_Zneg: theNormal = gp_Dir (0, 0, -1); theRight = gp_Dir (1, 0, 0); return true;
        // Other orientations have no label plane: the outputs stay as they were and Initialize
        // makes no label.
        default: return false;
    }
}

void ModelPrs_DestroyArray (OpenGl_PrimitiveArray* theArray)
{
    delete theArray;
}

} // namespace

double ModelPrs_OCCViewCubeSide::DefaultWidth()
{
    return 0.8;
}

ModelPrs_OCCViewCubeSide::ModelPrs_OCCViewCubeSide (ModelPrs_CameraPositionType theOrientation)
    : myOrientation (theOrientation)
{
}

ModelPrs_OCCViewCubeSide::~ModelPrs_OCCViewCubeSide() = default;

void ModelPrs_OCCViewCubeSide::Initialize (const Handle(OpenGl_Workspace)& theWorkspace)
{
    // Set before the early return for an empty mesh, because IsInitialized tests this pointer: an
    // element without triangles still counts as initialized and is not built again each frame.
    myFaces.reset (new OpenGl_PrimitiveArray (nullptr), ModelPrs_DestroyArray);
    const ModelPrs_OCCViewCubeHelper::CubeSideParams aParams = ModelPrs_OCCViewCubeHelper::SideParams (myOrientation);
    const int                                        aNb     = static_cast<int> (aParams.VertexIndices.size());
    if (aNb == 0) {
        return;
    }
    // One vertex is added per index entry instead of sharing points, so that each triangle corner
    // can carry its own normal. Two triangles give 6 vertices and 6 edge entries.
    Handle(Graphic3d_ArrayOfTriangles) aTriangles = new Graphic3d_ArrayOfTriangles (aNb, aNb, Graphic3d_ArrayFlags_VertexNormal);
    for (int i = 0; i < aNb; ++i) {
        // The indices count points while the arrays hold flat x, y, z triples: index 4 starts at
        // element 12.
        const size_t aV = aParams.VertexIndices[i] * 3, aN = aParams.NormalIndices[i] * 3;
        gp_Dir       aNormal (aParams.Normals[aN], aParams.Normals[aN + 1], aParams.Normals[aN + 2]);
        aTriangles->AddVertex (gp_Pnt (aParams.Vertices[aV], aParams.Vertices[aV + 1], aParams.Vertices[aV + 2]), aNormal);
    }
    // Edge entries number the vertices from 1, not from 0.
    for (int i = 1; i <= aNb; ++i) {
        aTriangles->AddEdge (i);
    }
    myFaces->InitBuffers (theWorkspace->GetGlContext(), Graphic3d_TOPA_TRIANGLES, aTriangles->Indices(), aTriangles->Attributes(),
                          aTriangles->Bounds());

    gp_Dir aNormal, aRight;
    if (!aParams.Label.empty() && ModelPrs_FaceLabelPlane (myOrientation, aNormal, aRight)) {
        const NCollection_Vec3<float> anAnchor (static_cast<float> (aParams.LabelPosition[0]),
                                                static_cast<float> (aParams.LabelPosition[1]),
                                                static_cast<float> (aParams.LabelPosition[2]));
        myLabel = std::make_shared<ModelPrs_OpenGlText> (aParams.Label.c_str(), anAnchor, 16.f, Graphic3d_HTA_CENTER, Graphic3d_VTA_CENTER);
        myLabel->SetPlane (gp_Ax2 (gp_Pnt (anAnchor.x(), anAnchor.y(), anAnchor.z()), aNormal, aRight));
    }
}

void ModelPrs_OCCViewCubeSide::Render (const Handle(OpenGl_Workspace)& theWorkspace, const ModelPrs_OCCViewCubeHelper::RenderingData& theData)
{
    if (!IsInitialized()) {
        Initialize (theWorkspace);
    }
    const OpenGl_Aspects* anAspect = State() == ModelPrs_ViewCube::Hovered ? &theData.HoveredFace
                                   : State() == ModelPrs_ViewCube::Pressed ? &theData.PressedFace
                                                                           : &theData.NormalFace;
    // SetAspects hands back the aspects active until now; they are restored after drawing so that
    // the next thing drawn does not inherit this element's colours.
    const OpenGl_Aspects* aPrevious = theWorkspace->SetAspects (anAspect);
    myFaces->Render (theWorkspace);
    theWorkspace->SetAspects (aPrevious);
    if (myLabel && myLabel->FontSize() > 2) {
        aPrevious = theWorkspace->SetAspects (&theData.FaceLabel);
        myLabel->Render (theWorkspace);
        theWorkspace->SetAspects (aPrevious);
    }
}

// Frees the GL buffers while a context is at hand, which the plain delete of the array cannot do.
// Dropping the pointers makes a second call harmless and lets Render initialize again.
void ModelPrs_OCCViewCubeSide::Release (OpenGl_Context* theContext)
{
    if (myFaces) {
        myFaces->Release (theContext);
        myFaces.reset();
    }
    if (myLabel) {
        myLabel->Release (theContext);
        myLabel.reset();
    }
}

// Without a label, so also before Initialize, the size is not remembered and must be set again
// once the label exists.
void ModelPrs_OCCViewCubeSide::SetFontSize (const Handle(OpenGl_Context)& theContext, int theSize)
{
    if (myLabel && myLabel->FontSize() != theSize) {
        myLabel->SetFontSize (theContext, theSize);
    }
}

// The segment must be given in the cube's own space, where the helper's vertices lie. The first
// triangle hit in index order wins, which need not be the one nearest to theStart; read theHit
// only when the result is true.
bool ModelPrs_OCCViewCubeSide::IsIntersected (const gp_XYZ& theStart, const gp_XYZ& theEnd, gp_XYZ& theHit) const
{
    const ModelPrs_OCCViewCubeHelper::CubeSideParams aParams = ModelPrs_OCCViewCubeHelper::SideParams (myOrientation);
    auto aVertex = [&] (uint64_t theIndex) {
        return gp_XYZ (aParams.Vertices[theIndex * 3], aParams.Vertices[theIndex * 3 + 1], aParams.Vertices[theIndex * 3 + 2]);
    };
    // Writing the bound as i + 2 < size leaves out an incomplete last triple and avoids the
    // unsigned wrap that size - 2 would give on an empty list.
    for (size_t i = 0; i + 2 < aParams.VertexIndices.size(); i += 3) {
        if (ModelPrs_OCCViewCubeHelper::Intersect (theStart, theEnd, aVertex (aParams.VertexIndices[i]),
                                                   aVertex (aParams.VertexIndices[i + 1]), aVertex (aParams.VertexIndices[i + 2]), theHit)) {
            return true;
        }
    }
    return false;
}

} // namespace internal
} // namespace velto
