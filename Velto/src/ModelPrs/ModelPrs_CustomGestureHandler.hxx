#ifndef _ModelPrs_CustomGestureHandler_HeaderFile
#define _ModelPrs_CustomGestureHandler_HeaderFile

#include <ModelData_Point2d.hxx>

namespace velto {
namespace internal {

//! A handler offered mouse input before the gesture detector; a true result
//! means it took the event.
class ModelPrs_CustomGestureHandler
{
public:
    virtual ~ModelPrs_CustomGestureHandler() {}

    virtual bool IsEnabled() const { return true; }
    virtual bool MouseBegin (const ModelData_Point2d&, int /*theButtons*/, int /*theModifiers*/) { return false; }
    virtual bool MouseUpdate (const ModelData_Point2d&, int /*theButtons*/, int /*theModifiers*/) { return false; }
    virtual bool MouseEnd (const ModelData_Point2d&, int /*theButtons*/, int /*theModifiers*/) { return false; }
    virtual bool Wheel (const ModelData_Point2d&, int /*theDelta*/) { return false; }
};

} // namespace internal
} // namespace velto

#endif
