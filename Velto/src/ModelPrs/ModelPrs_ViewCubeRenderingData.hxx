#ifndef _ModelPrs_ViewCubeRenderingData_HeaderFile
#define _ModelPrs_ViewCubeRenderingData_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Box2d.hxx>

#include <mutex>

namespace velto {
namespace internal {

//! Where the view cube sits, shared between the viewport back-end (GUI
//! thread) and the kernel view that draws it (render thread). Every field is
//! read and written under a short lock, and readers get copies.
class VELTO_EXPORT ModelPrs_ViewCubeRenderingData
{
public:
    ModelPrs_ViewCubeRenderingData (double theScale, bool theEnabled);

    //! The cube's square in logical pixels, origin top left, y down.
    ModelData_Box2d Geometry() const;
    void            SetGeometry (const ModelData_Box2d& theGeometry);

    double Scale() const { return myScale; }

    bool IsChanged() const;
    void SetChanged();
    void ChangesAccepted();

    bool IsEnabled() const;
    void SetEnabled (bool theEnabled);

    //! Takes the geometry and clears the changed flag in one step when it is
    //! set; false (and nothing taken) otherwise.
    bool TakeChangedGeometry (ModelData_Box2d& theGeometry);

private:
    mutable std::mutex myMutex;
    ModelData_Box2d    myGeometry;
    const double       myScale;
    bool               myChanged;
    bool               myEnabled;
};

} // namespace internal
} // namespace velto

#endif
