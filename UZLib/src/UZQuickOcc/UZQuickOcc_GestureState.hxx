#ifndef _UZQuickOcc_GestureState_HeaderFile
#define _UZQuickOcc_GestureState_HeaderFile

#include <QMetaType>

namespace velto {
namespace internal {

//! The step of a gesture.
enum UZQuickOcc_GestureState
{
    Begin  = 0,
    Update = 1,
    End    = 2
};

} // namespace internal
} // namespace velto

Q_DECLARE_METATYPE (velto::internal::UZQuickOcc_GestureState)

#endif
