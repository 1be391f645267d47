#ifndef _ACISGeom_BSplineTools_HeaderFile
#define _ACISGeom_BSplineTools_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_Array1.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>

#include <istream>
#include <ostream>

namespace velto {
namespace internal {

class ACISBase_DataFormatter;
class ACISBase_DataParser;
class ACISBase_Formatter;
class ACISBase_Parser;
class ACISGeom_Bs2CurveDef;
class ACISGeom_Bs3CurveDef;
class ACISGeom_Bs3SurfaceDef;

//! Reading and writing of the B-spline blocks that procedural records carry
//! inline. A count the rest of the input cannot hold (a negative one, or a
//! control-point count that the multiplicities make negative) is refused:
//! the block reads nothing more and the record ends at the parser's skip.
class VELTO_EXPORT ACISGeom_BSplineTools
{
public:
    static void Read (std::istream& theStream, ACISBase_Parser* theParser, ACISGeom_Bs2CurveDef& theCurve);
    static void Read (std::istream& theStream, ACISBase_Parser* theParser, ACISGeom_Bs3CurveDef& theCurve);
    //! Standard_NotImplemented for files up to version 102.
    static void Read (std::istream& theStream, ACISBase_Parser* theParser, ACISGeom_Bs3SurfaceDef& theSurface);

    static void Write (const ACISGeom_Bs2CurveDef& theCurve, ACISBase_Formatter* theFormatter, std::ostream& theStream);
    static void Write (const ACISGeom_Bs3CurveDef& theCurve, ACISBase_Formatter* theFormatter, std::ostream& theStream);
    //! Standard_NotImplemented for targets up to version 102.
    static void Write (const ACISGeom_Bs3SurfaceDef& theSurface, ACISBase_Formatter* theFormatter,
                       std::ostream& theStream);

    //! A knot value and its multiplicity for each index of theKnots, into
    //! arrays of the same bounds that the caller made.
    static void ReadKnots (std::istream& theStream, ACISBase_DataParser& theCodec,
                           const opencascade::handle<TColStd_HArray1OfReal>&    theKnots,
                           const opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities);
    //! The pairs on one line.
    static void WriteKnots (ACISBase_DataFormatter& theWriter, const opencascade::handle<TColStd_HArray1OfReal>& theKnots,
                            const opencascade::handle<TColStd_HArray1OfInteger>& theMultiplicities,
                            std::ostream& theStream);

    //! theCount reals into a new array 1..theCount; null for a count below 1
    //! or one the parser refuses (theWhat names them in its warning).
    static opencascade::handle<TColStd_HArray1OfReal> ReadReals (std::istream& theStream, ACISBase_Parser& theParser,
                                                                  int theCount, const char* theWhat);

    //! Zero-filled arrays 1..theCount; empty for 0.
    static opencascade::handle<TColStd_HArray1OfReal>    NewReals (int theCount);
    static opencascade::handle<TColStd_HArray1OfInteger> NewIntegers (int theCount);
};

} // namespace internal

namespace acis {

//! The index of the first knot of the parameter range that degree
//! theDegree leaves in use: the first index whose running total of
//! multiplicities, started at 1, exceeds the degree. The lower bound when
//! the multiplicities never get there.
VELTO_EXPORT int FirstUKnotIndex (int theDegree, const NCollection_Array1<int>& theMultiplicities);

//! The same from the upper end: the last knot of the range.
VELTO_EXPORT int LastUKnotIndex (int theDegree, const NCollection_Array1<int>& theMultiplicities);

} // namespace acis
} // namespace velto

#endif
