#ifndef _UZQuickOcc_View3dImpl_HeaderFile
#define _UZQuickOcc_View3dImpl_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_GestureState.hxx>
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dEvent.hxx>

#include <ModelPrs_AISManipulatorMode.hxx>

#include <QRect>
#include <QRectF>

#include <atomic>
#include <list>
#include <memory>

class QHoverEvent;
class QMouseEvent;

namespace velto {
class UZQuickOcc_BoundingBox;

namespace internal {
class UZQuickOcc_GestureDetector;
class UZQuickOcc_View3dEventDispatcher;
class UZQuickOcc_View3dRenderer;
class UZQuickOcc_ViewCube;

//! The state of one 3D view item (GUI thread); the renderer reads the
//! frame-route list, the rubber band and the cube settings while Qt Quick
//! holds the GUI thread in its synchronisation.
class UZQUICK_EXPORT UZQuickOcc_View3dImpl
{
public:
    UZQuickOcc_View3dImpl();
    ~UZQuickOcc_View3dImpl();

    void StartDipatcher() const;
    void StopDipatcher() const;

    //! Runs the listener on the dispatcher's thread, in step with the render side.
    void AddNotifyEvent (const std::shared_ptr<NotifyListener>& theListener, bool theRedraw);

    bool checkViewCubePress (UZQuickOcc_GestureState theStep, QMouseEvent* theEvent, double theHeight);
    bool checkViewCubeHover (UZQuickOcc_GestureState theStep, QHoverEvent* theEvent, double theHeight);

public:
    std::shared_ptr<UZQuickOcc_View3dEventDispatcher>                  myDispatcher;
    std::list<UZQuickOcc_View3dEvent, Base_Allocator<UZQuickOcc_View3dEvent>> myEvents;
    std::shared_ptr<UZQuickOcc_BoundingBox>                            myBndBox;
    QRect                                                              myViewCubeGeometry;
    int                                                                myViewCubeFontSize;
    std::weak_ptr<UZQuickOcc_ViewCube>                                 myViewCube;
    bool                                                               myShowGridPlane;
    bool                                                               myShowViewCube;
    bool                                                               myShowGlobalTrihedron;
    std::shared_ptr<UZQuickOcc_GestureDetector>                        myGestureDetector;
    bool                                                               mySelectable;
    bool                                                               myHighlightEnabled;
    int                                                                myMouseMode;
    int                                                                myProjectionType;
    QRectF                                                             myRubberBand;
    bool                                                               myRubberBandVisible;
    std::shared_ptr<UZQuickOcc_View3d::PostRenderer>                   myPostRenderer;
    UZQuickOcc_View3dSelectionMode                                     myGlobalSelectionMode;
    std::atomic<int>                                                   myManipulatorMode;
    //! The current renderer (Qt owns it; null before the first and after
    //! the last), for the program's own read-outs under the renderer's lock.
    std::atomic<UZQuickOcc_View3dRenderer*>                            myRenderer;
};

} // namespace internal
} // namespace velto

#endif
