#ifndef _ModelPrs_AISManipulatorObjectSequence_HeaderFile
#define _ModelPrs_AISManipulatorObjectSequence_HeaderFile

#include <Base_Macro.hxx>

#include <AIS_InteractiveObject.hxx>
#include <NCollection_Sequence.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

class ModelPrs_AISManipulatorObjectSequence;
DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorObjectSequence, Standard_Transient)

//! The objects a manipulator moves, held by the manipulator as its owner.
class VELTO_EXPORT ModelPrs_AISManipulatorObjectSequence
    : public NCollection_Sequence<Handle(AIS_InteractiveObject)>, public Standard_Transient
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorObjectSequence, Standard_Transient)

public:
    // Both bases bring the kernel's allocation operators.
    DEFINE_STANDARD_ALLOC

    ModelPrs_AISManipulatorObjectSequence() {}
};

} // namespace internal
} // namespace velto

#endif
