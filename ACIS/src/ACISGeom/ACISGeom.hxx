#ifndef _ACISGeom_HeaderFile
#define _ACISGeom_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace velto {
namespace internal {

//! The enumerations of geometry and topology records, with their SAT
//! keywords. The values are also those stored in SAB, where any integer
//! may stand: the enumerations hold every int.
namespace ACISGeom {

enum ApproxLevel : int { ApproxLevel_Full = 0, ApproxLevel_Summary = 1, ApproxLevel_None = 2 };

enum Spline : int { Spline_Nubs = 2, Spline_Nurbs = 1, Spline_Nullbs = 0 };

enum Closure : int { Closure_Open = 0, Closure_Closed = 1, Closure_Periodic = 2, Closure_Unset = 3 };

enum SplineRationalType : int { SplineRationalType_Both = 2, SplineRationalType_U = 0, SplineRationalType_V = 1 };

enum Singularity : int
{
    Singularity_None    = 0,
    Singularity_Low     = 1,
    Singularity_High    = 2,
    Singularity_Both    = 3,
    Singularity_Unknown = 4
};

enum BlendRadiusType : int { BlendRadiusType_NoRadius = -1, BlendRadiusType_OneRadius = 0, BlendRadiusType_TwoRadii = 1 };

enum CrossSectionFormType : int
{
    CrossSectionFormType_Circular       = 0,
    CrossSectionFormType_Thumbweights   = 1,
    CrossSectionFormType_RotatedEllipse = 2,
    CrossSectionFormType_RoundedChamfer = 3,
    CrossSectionFormType_G2Continuous   = 4,
    CrossSectionFormType_Chamfer        = 5
};

enum SurfaceType : int { SurfaceType_Cylinder = 0, SurfaceType_Torus = 1, SurfaceType_Pipe = 2, SurfaceType_GivenTwist = 3 };

enum ExtensionType : int { ExtensionType_Curvature = 0, ExtensionType_Tangent = 1 };

enum LoopType : int
{
    LoopType_Unknown   = 0,
    LoopType_Periphery = 1,
    LoopType_Hole      = 2,
    LoopType_Sep       = 3,
    LoopType_USep      = 4,
    LoopType_VSep      = 5,
    LoopType_UVSep     = 6
};

enum EdgeConvexityType : int
{
    EdgeConvexityType_Unknown      = 0,
    EdgeConvexityType_G2           = 1,
    EdgeConvexityType_Tangent      = 2,
    EdgeConvexityType_TangentNotG2 = 3,
    EdgeConvexityType_Knife        = 4
};

// Keyword to value: the first row whose keyword equals the text ignoring
// ASCII case, or whose value equals the number the text starts with, wins;
// no match gives false and the value 0.
VELTO_EXPORT bool Convert (const std::string& theKeyword, ApproxLevel& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, Spline& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, Closure& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, SplineRationalType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, Singularity& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, BlendRadiusType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, CrossSectionFormType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, SurfaceType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, ExtensionType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, LoopType& theValue);
VELTO_EXPORT bool Convert (const std::string& theKeyword, EdgeConvexityType& theValue);

// Value to the canonical keyword; false, and the text untouched, when no row
// has the value.
VELTO_EXPORT bool Convert (ApproxLevel theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (Spline theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (Closure theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (SplineRationalType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (Singularity theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (BlendRadiusType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (CrossSectionFormType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (SurfaceType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (ExtensionType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (LoopType theValue, std::string& theKeyword);
VELTO_EXPORT bool Convert (EdgeConvexityType theValue, std::string& theKeyword);

//! The convexity's keyword, empty when no row has the value.
VELTO_EXPORT std::string Convert (EdgeConvexityType theValue);

} // namespace ACISGeom

} // namespace internal
} // namespace velto

#endif
