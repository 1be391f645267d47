/*
 * Defines, in one translation unit, the run-time type functions the header's macro declares.
 */
#include <Algo_SurfaceProcessor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::Algo_SurfaceProcessor, Standard_Transient)
