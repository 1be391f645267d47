#ifndef _Base_GPEqual_HeaderFile
#define _Base_GPEqual_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>

class gp_Ax3;
class gp_Dir;
class gp_Mat;
class gp_Mat2d;
class gp_Trsf;
class gp_Trsf2d;
class gp_XY;
class gp_XYZ;

namespace velto {
namespace internal {

// Tolerant equality of kernel values: numbers are equal when they differ by
// less than the kernel's confusion tolerance / 100. The hashes take exact bit
// patterns, so values that compare equal may hash apart (+0.0 and -0.0).

VELTO_EXPORT bool operator== (const gp_XY& theLeft, const gp_XY& theRight);
VELTO_EXPORT bool operator== (const gp_XYZ& theLeft, const gp_XYZ& theRight);
VELTO_EXPORT bool operator== (const gp_Dir& theLeft, const gp_Dir& theRight);
VELTO_EXPORT bool operator== (const gp_Mat& theLeft, const gp_Mat& theRight);
VELTO_EXPORT bool operator== (const gp_Mat2d& theLeft, const gp_Mat2d& theRight);
VELTO_EXPORT bool operator== (const gp_Trsf& theLeft, const gp_Trsf& theRight);
VELTO_EXPORT bool operator== (const gp_Trsf2d& theLeft, const gp_Trsf2d& theRight);
VELTO_EXPORT bool operator== (const gp_Ax3& theLeft, const gp_Ax3& theRight);

VELTO_EXPORT uint64_t hash_value (const gp_XY& theValue);
VELTO_EXPORT uint64_t hash_value (const gp_XYZ& theValue);
VELTO_EXPORT uint64_t hash_value (const gp_Mat& theValue);
VELTO_EXPORT uint64_t hash_value (const gp_Mat2d& theValue);
VELTO_EXPORT uint64_t hash_value (const gp_Trsf& theValue);
VELTO_EXPORT uint64_t hash_value (const gp_Trsf2d& theValue);

} // namespace internal
} // namespace velto

#endif
