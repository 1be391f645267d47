#ifndef _ModelCheck_ErrorLevel_HeaderFile
#define _ModelCheck_ErrorLevel_HeaderFile

namespace velto {

//! Severity of a check problem; a lower value is more severe. 256 (no
//! enumerator) is the level of the no-problem result.
enum class ModelCheck_ErrorLevel : int
{
    Error    = 1,
    Warning1 = 16,
    Warning2 = 32,
    Warning3 = 64,
    Warning4 = 128
};

} // namespace velto

#endif
