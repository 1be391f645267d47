#ifndef _ModelCheck_ErrorCode_HeaderFile
#define _ModelCheck_ErrorCode_HeaderFile

namespace velto {
namespace internal {

//! What a model-checker record says about the object it is about.
enum class ModelCheck_ErrorCode : int
{
    Undefined             = 100,
    InvalidRootType       = 101,
    InvalidAttributeType  = 102,
    InvalidChildType      = 103,
    InvalidOccurence      = 104,
    EmptyContent          = 105,
    InvalidRepresentation = 106
};

} // namespace internal
} // namespace velto

#endif
