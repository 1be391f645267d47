#include <UZQuickOcc_ViewCube.hxx>

#include <ModelPrs_OCCViewCubeHelper.hxx>
#include <OpenGl_Context.hxx>

#include <QGuiApplication>
#include <QStyleHints>

#include <cstdlib>
#include <map>

namespace velto {
namespace internal {

namespace {

const V3d_TypeOfOrientation THE_UZQUICKOCC_FACES[6] = {V3d_Xpos, V3d_Xneg, V3d_Ypos, V3d_Yneg, V3d_Zpos, V3d_Zneg};

} // namespace

UZQuickOcc_ViewCube::UZQuickOcc_ViewCube (QObject* theParent)
    : QObject (theParent),
      myInitialized (false),
      myViewPort {0, 0, 0, 0},
      myPressed (false),
      myDragged (false),
      myFontSize (16),
      myHasColors (false)
{
    CreateElements();
}

UZQuickOcc_ViewCube::~UZQuickOcc_ViewCube() = default;

void UZQuickOcc_ViewCube::CreateElements()
{
    // Faces first, then edges and corners in the kernel's order; the same
    // order decides ties in picking.
    for (int i = 0; i < 6; ++i) {
        mySides[static_cast<size_t> (i)] = std::make_shared<UZQuickOcc_ViewCubeSide> (THE_UZQUICKOCC_FACES[i]);
    }
    for (int i = 6; i < 26; ++i) {
        mySides[static_cast<size_t> (i)] = std::make_shared<UZQuickOcc_ViewCubeSide> (static_cast<V3d_TypeOfOrientation> (i));
    }
    myTrihedron = std::make_shared<UZQuickOcc_ViewCubeTrihedron> (gp_XYZ (-0.44, -0.44, -0.44), 0.88);
    const QColor aNormal (240, 240, 240), aHovered (168, 200, 226), aPressed (108, 162, 206), aText (Qt::black);
    for (const std::shared_ptr<UZQuickOcc_ViewCubeSide>& aSide : mySides) {
        aSide->SetColors (aNormal, aHovered, aPressed, aText);
        aSide->SetTextFont ("UZQuickOccFont", Font_FA_Bold);
    }
    myTrihedron->SetTextFont ("UZQuickOccFont", Font_FA_Regular);
}

void UZQuickOcc_ViewCube::SetViewPort (const int theViewPort[4])
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    for (int i = 0; i < 4; ++i) {
        myViewPort[i] = theViewPort[i];
    }
}

void UZQuickOcc_ViewCube::SetWorldMat (const NCollection_Mat4<float>& theMatrix)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    myWorldMat = theMatrix;
}

void UZQuickOcc_ViewCube::SetFontSize (int theSize)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    myFontSize = theSize;
}

void UZQuickOcc_ViewCube::SetCubeColors (const QColor& theNormal, const QColor& theHovered, const QColor& thePressed, const QColor& theText,
                                         const QColor& theTrihedronText)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    for (const std::shared_ptr<UZQuickOcc_ViewCubeSide>& aSide : mySides) {
        aSide->SetColors (theNormal, theHovered, thePressed, theText);
    }
    myTrihedron->SetTextColor (theTrihedronText);
}

void UZQuickOcc_ViewCube::Init (const Handle(OpenGl_Workspace)& theWorkspace)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (theWorkspace.IsNull()) {
        return;
    }
    for (const std::shared_ptr<UZQuickOcc_ViewCubeSide>& aSide : mySides) {
        aSide->Init (theWorkspace);
    }
    myTrihedron->Init (theWorkspace);
    myInitialized = true;
}

void UZQuickOcc_ViewCube::ResetTransformations (NCollection_Mat4<float>& theWorld, NCollection_Mat4<float>& theProjection) const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    theWorld = myWorldMat;
    theWorld.SetValue (0, 3, 0.f);
    theWorld.SetValue (1, 3, 0.f);
    theWorld.SetValue (2, 3, 0.f);
    theProjection = NCollection_Mat4<float>();
    theProjection.SetValue (2, 2, -1.f);
}

void UZQuickOcc_ViewCube::Render (const Handle(OpenGl_Workspace)& theWorkspace)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (theWorkspace.IsNull()) {
        return;
    }
    if (!myInitialized) {
        Init (theWorkspace);
    }
    const Handle(OpenGl_Context)& aCtx = theWorkspace->GetGlContext();
    NCollection_Mat4<float>       aWorld, aProjection;
    ResetTransformations (aWorld, aProjection);
    const ModelPrs_OCCViewCubeHelper::OverlayState anOverlay (*aCtx, aWorld, aProjection, myViewPort);
    for (const std::shared_ptr<UZQuickOcc_ViewCubeSide>& aSide : mySides) {
        aSide->SetFontSize (aCtx, myFontSize);
        aSide->Render (theWorkspace);
    }
    myTrihedron->SetFontSize (aCtx, myFontSize);
    myTrihedron->Render (theWorkspace);
}

void UZQuickOcc_ViewCube::Release (OpenGl_Context* theContext)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    myTrihedron->Release (theContext);
    for (const std::shared_ptr<UZQuickOcc_ViewCubeSide>& aSide : mySides) {
        aSide->Release (theContext);
    }
}

std::shared_ptr<UZQuickOcc_ViewCubeElement> UZQuickOcc_ViewCube::FindElement (int theX, int theY)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    NCollection_Mat4<float> aWorld, aProjection;
    ResetTransformations (aWorld, aProjection);
    const NCollection_Mat4<float> aProduct = aProjection * aWorld;
    NCollection_Mat4<float>       anInverse;
    if (!aProduct.Inverted (anInverse) || myViewPort[2] <= 0 || myViewPort[3] <= 0) {
        return nullptr;
    }
    auto anUnProject = [&] (float theZ) {
        const NCollection_Vec4<float> aNdc (2.f * float (theX - myViewPort[0]) / float (myViewPort[2]) - 1.f,
                                            2.f * float (theY - myViewPort[1]) / float (myViewPort[3]) - 1.f, 2.f * theZ - 1.f, 1.f);
        const NCollection_Vec4<float> aPnt = anInverse * aNdc;
        return gp_XYZ (aPnt.x() / aPnt.w(), aPnt.y() / aPnt.w(), aPnt.z() / aPnt.w());
    };
    const gp_XYZ aNear = anUnProject (0.f), aFar = anUnProject (1.f);
    std::map<double, size_t> aHits;
    for (size_t i = 0; i < mySides.size(); ++i) {
        gp_XYZ aHit;
        if (mySides[i]->IsIntersected (aNear, aFar, aHit)) {
            aHits.emplace ((aHit - aNear).Modulus(), i);
        }
    }
    return aHits.empty() ? nullptr : mySides[aHits.begin()->second];
}

void UZQuickOcc_ViewCube::SetLastDetected (const std::shared_ptr<UZQuickOcc_ViewCubeElement>& theElement)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (theElement == myLastDetected) {
        return;
    }
    if (myLastDetected) {
        myLastDetected->SetState (0);
    }
    myLastDetected = theElement;
    Q_EMIT updateRequired();
}

std::shared_ptr<UZQuickOcc_ViewCubeElement> UZQuickOcc_ViewCube::LastDetected() const
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    return myLastDetected;
}

bool UZQuickOcc_ViewCube::MouseBegin (const QPoint& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (theModifiers != Qt::NoModifier) {
        return false;
    }
    if (thePoint.x() < myViewPort[0] || thePoint.x() > myViewPort[0] + myViewPort[2] || thePoint.y() < myViewPort[1]
        || thePoint.y() > myViewPort[1] + myViewPort[3]) {
        return false;
    }
    SetLastDetected (FindElement (thePoint.x(), thePoint.y()));
    if (!myLastDetected) {
        return false;
    }
    if (theButtons == Qt::NoButton) {
        if (myLastDetected->State() != 1) {
            myLastDetected->SetState (1);
            Q_EMIT updateRequired();
        }
        return true;
    }
    if (theButtons == Qt::LeftButton) {
        myLastDetected->SetState (2);
        myPressed       = true;
        myDragged       = false;
        myPressPosition = thePoint;
        Q_EMIT updateRequired();
    }
    return true;
}

void UZQuickOcc_ViewCube::UpdateDragged (const QPoint& thePoint)
{
    const int aDistance = QGuiApplication::styleHints() ? QGuiApplication::styleHints()->startDragDistance() : 10;
    if (std::abs (thePoint.x() - myPressPosition.x()) > aDistance || std::abs (thePoint.y() - myPressPosition.y()) > aDistance) {
        myDragged = true;
    }
}

bool UZQuickOcc_ViewCube::MouseUpdate (const QPoint& thePoint, Qt::MouseButtons theButtons, Qt::KeyboardModifiers theModifiers)
{
    std::lock_guard<std::recursive_mutex> aLock (myMutex);
    if (!myPressed) {
        return MouseBegin (thePoint, theButtons, theModifiers);
    }
    if (theModifiers != Qt::NoModifier || theButtons != Qt::LeftButton) {
        SetLastDetected (nullptr);
        myPressed = false;
        Q_EMIT updateRequired();
        return false;
    }
    if (!myDragged) {
        UpdateDragged (thePoint);
    }
    return true;
}

bool UZQuickOcc_ViewCube::MouseEnd (const QPoint& thePoint, Qt::MouseButtons, Qt::KeyboardModifiers)
{
    V3d_TypeOfOrientation anOrientation = V3d_Xpos;
    bool                  isClick       = false;
    {
        std::lock_guard<std::recursive_mutex> aLock (myMutex);
        if (!myPressed) {
            return false;
        }
        UpdateDragged (thePoint);
        if (myLastDetected) {
            myLastDetected->SetState (0);
            if (!myDragged) {
                if (const auto* aSide = dynamic_cast<const UZQuickOcc_ViewCubeSide*> (myLastDetected.get())) {
                    anOrientation = aSide->Orientation();
                    isClick       = true;
                }
            }
        }
        myPressed = false;
        myDragged = false;
    }
    if (isClick) {
        Q_EMIT orientationSelected (anOrientation);
    }
    Q_EMIT updateRequired();
    return true;
}

} // namespace internal
} // namespace velto
