/*
 * Registers the run-time type information that checked handle casts rely on.
 */
#include <ModelPrs_AISManipulatorObjectSequence.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_AISManipulatorObjectSequence, Standard_Transient)
