/*
 * Keeps the 26 pickable sides and the trihedron of the view cube, draws them and finds the side
 * under a window point. Render and FindElement build their matrices with the same
 * ResetTransformations from the last stored world matrix and use the same viewport, so what is
 * picked matches what was drawn. MoveTo records the side found, and SetStateToDetected then
 * changes that side's look. The lock is recursive because locked methods call one another, as
 * MoveTo does with FindElement and SetLastDetected.
 */
#include <ModelPrs_OCCViewCube.hxx>

#include <OpenGl_Context.hxx>
#include <OpenGl_GlCore11Fwd.hxx>

#include <map>

namespace velto {
namespace internal {

ModelPrs_OCCViewCube::ModelPrs_OCCViewCube() : myIsInitialized (false)
{
    // The elements exist before any drawing, so that picking works on a cube
    // that has not been drawn yet; only their buffers wait for a context.
    CreateElements();
}

ModelPrs_OCCViewCube::~ModelPrs_OCCViewCube() = default;

void ModelPrs_OCCViewCube::CreateElements()
{
    // For the six faces the array index is not the orientation: index 1 holds orientation 3 and
    // index 2 holds orientation 1. From index 6 on the two agree. Ask a side for its Orientation()
    // instead of relying on its place in the array.
    static const int THE_FACE_ORDER[6] = {0, 3, 1, 4, 2, 5};
    for (int i = 0; i < 6; ++i) {
        mySides[i] = std::make_shared<ModelPrs_OCCViewCubeSide> (static_cast<ModelPrs_CameraPositionType> (THE_FACE_ORDER[i]));
    }
    for (int i = 6; i < 26; ++i) {
        mySides[i] = std::make_shared<ModelPrs_OCCViewCubeSide> (static_cast<ModelPrs_CameraPositionType> (i));
    }
    const double aW = ModelPrs_OCCViewCubeSide::DefaultWidth();
    // The trihedron's origin lies at -0.55 widths on each axis, 0.05 widths beyond the cube's
    // corner at -0.5, which keeps it clear of the faces.
    myTrihedron     = std::make_shared<ModelPrs_OCCViewCubeTrihedron> (gp_XYZ (-0.5 * 1.1 * aW, -0.5 * 1.1 * aW, -0.5 * 1.1 * aW), 1.1 * aW);
}

// Takes no lock itself; Render calls it with the lock held. It runs on the first frame and on the
// first one after a Release.
void ModelPrs_OCCViewCube::Init (const Handle(OpenGl_Workspace)& theWorkspace)
{
    for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : mySides) {
        aSide->Initialize (theWorkspace);
    }
    myTrihedron->Initialize (theWorkspace);
    myIsInitialized = true;
}

void ModelPrs_OCCViewCube::Release (OpenGl_Context* theContext)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    // Makes a repeated release harmless. The elements themselves stay, so picking goes on working
    // without graphic resources.
    if (!myIsInitialized) {
        return;
    }
    myTrihedron->Release (theContext);
    for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : mySides) {
        aSide->Release (theContext);
    }
    myIsInitialized = false;
}

void ModelPrs_OCCViewCube::SetWorldMat (const NCollection_Mat4<float>& theMatrix)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    myWorldMat = theMatrix;
}

void ModelPrs_OCCViewCube::ResetTransformations (NCollection_Mat4<float>& theWorldView, NCollection_Mat4<float>& theProjection) const
{
    // Dropping the translation keeps the cube centred in its viewport however the view is panned.
    // The method reads the stored matrix without locking; Render and FindElement hold the lock
    // when they call it.
    theWorldView = myWorldMat;
    theWorldView.SetValue (0, 3, 0.f);
    theWorldView.SetValue (1, 3, 0.f);
    theWorldView.SetValue (2, 3, 0.f);
    theProjection = NCollection_Mat4<float>();
    // A default matrix is the identity, so only z is negated: view z 0.5, nearer the viewer,
    // becomes -0.5 and thus a smaller depth.
    theProjection.SetValue (2, 2, -1.f);
}

void ModelPrs_OCCViewCube::SetStyle (const ModelPrs_ViewCubeStyle& theStyle)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    ModelPrs_OCCViewCubeHelper::Update (myRenderingData, theStyle);
}

bool ModelPrs_OCCViewCube::SetStateToDetected (ElementState theState)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    // True means that the look really changed, so an unchanged state or no detected element gives
    // false.
    if (!myDetected || myDetected->State() == theState) {
        return false;
    }
    myDetected->SetState (theState);
    return true;
}

bool ModelPrs_OCCViewCube::MoveTo (const ModelData_Point2d& thePoint)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    std::shared_ptr<ModelPrs_OCCViewCubeElement> anElement =
        FindElement (static_cast<int> (thePoint.X()), static_cast<int> (thePoint.Y()));
    // A miss passes null here, which clears the detection. The new element keeps its own state
    // until SetStateToDetected is called.
    SetLastDetected (anElement);
    return anElement != nullptr;
}

ModelPrs_CameraPositionType ModelPrs_OCCViewCube::LastOrientation() const
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    if (const auto* aSide = dynamic_cast<const ModelPrs_OCCViewCubeSide*> (myDetected.get())) {
        return aSide->Orientation();
    }
    // Without a detected side the result is position 0, which is also a valid orientation; the
    // value alone does not tell the two cases apart.
    return static_cast<ModelPrs_CameraPositionType> (0);
}

void ModelPrs_OCCViewCube::SetLastDetected (const std::shared_ptr<ModelPrs_OCCViewCubeElement>& theElement)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    if (theElement == myDetected) {
        return;
    }
    if (myDetected) {
        // The element left behind goes back to Normal, otherwise it would stay highlighted after
        // the pointer moved on.
        myDetected->SetState (Normal);
    }
    myDetected = theElement;
}

std::shared_ptr<ModelPrs_OCCViewCubeElement> ModelPrs_OCCViewCube::FindElement (int theX, int theY)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    NCollection_Mat4<float> aWorldView, aProjection;
    ResetTransformations (aWorldView, aProjection);
    NCollection_Mat4<double> aTransform;
    const NCollection_Mat4<float> aProduct = aProjection * aWorldView;
    for (size_t r = 0; r < 4; ++r) {
        for (size_t c = 0; c < 4; ++c) {
            aTransform.SetValue (r, c, aProduct.GetValue (r, c));
        }
    }
    NCollection_Mat4<double> anInverse;
    if (!aTransform.Inverted (anInverse)) {
        return nullptr;
    }
    const ViewPortArray aVp = ViewPort();
    // An empty viewport shows no cube and would make the divisions below divide by zero.
    if (aVp[2] <= 0 || aVp[3] <= 0) {
        return nullptr;
    }
    // As gluUnProject: window x and y map to -1..1 over the viewport, depth
    // to 2z - 1.
    auto anUnProject = [&] (double theZ) {
        // Example: with viewport {100, 50, 200, 200} the point (200, 150) maps to (0, 0), the
        // centre of the cube.
        const NCollection_Vec4<double> aNdc (2. * (theX - aVp[0]) / aVp[2] - 1., 2. * (theY - aVp[1]) / aVp[3] - 1., 2. * theZ - 1., 1.);
        const NCollection_Vec4<double> aPnt = anInverse * aNdc;
        return gp_XYZ (aPnt.x() / aPnt.w(), aPnt.y() / aPnt.w(), aPnt.z() / aPnt.w());
    };
    // Depth 0 is the viewer's side, so distances measured from aNear grow away from the viewer.
    const gp_XYZ aNear = anUnProject (0.), aFar = anUnProject (1.);

    // The map sorts by distance, so its first entry is the nearest hit. Faces come first in
    // mySides and therefore win a tie against the other elements.
    std::map<double, size_t> aHits;
    for (size_t i = 0; i < mySides.size(); ++i) {
        gp_XYZ aHit;
        if (mySides[i]->IsIntersected (aNear, aFar, aHit)) {
            aHits.emplace ((aHit - aNear).Modulus(), i); // an equal distance keeps the earlier side
        }
    }
    if (aHits.empty()) {
        return nullptr;
    }
    return mySides[aHits.begin()->second];
}

void ModelPrs_OCCViewCube::Render (const Handle(OpenGl_Workspace)& theWorkspace)
{
    std::lock_guard<std::recursive_mutex> aLock (Mutex());
    if (!myIsInitialized) {
        Init (theWorkspace);
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    NCollection_Mat4<float>       aWorldView, aProjection;
    ResetTransformations (aWorldView, aProjection);
    const ViewPortArray                            aCubeVp = ViewPort();
    // Must live until the last element is drawn: its destructor gives the view its GL state back,
    // still under the lock.
    const ModelPrs_OCCViewCubeHelper::OverlayState anOverlay (*aCtx, aWorldView, aProjection, aCubeVp.data());

    const int aFontSize = FontSize();
    for (const std::shared_ptr<ModelPrs_OCCViewCubeSide>& aSide : mySides) {
        aSide->SetFontSize (aCtx, aFontSize);
        aSide->Render (theWorkspace, myRenderingData);
    }
    myTrihedron->SetFontSize (aCtx, aFontSize);
    myTrihedron->Render (theWorkspace, myRenderingData);
}

} // namespace internal
} // namespace velto
