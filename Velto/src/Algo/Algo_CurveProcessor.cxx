/*
 * Registers the abstract curve processor with the kernel's run-time type system.
 */
#include <Algo_CurveProcessor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_CurveProcessor, Standard_Transient)
