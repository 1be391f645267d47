#ifndef _ACISMGeom_FieldHooks_HeaderFile
#define _ACISMGeom_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <Standard_Handle.hxx>

#include <istream>
#include <string>

class TColStd_HArray1OfTransient;
class gp_XYZ;

namespace velto {
namespace internal {

class ACISBase_ACISObject;
class ACISBase_DataParser;
class ACISBase_Parser;
class ACISGeom_BdyGeom;
class ACISGeom_BlendSplSur;
class ACISGeom_IntCur;
class ACISGeom_LawIntCur;
class ACISGeom_LawSplSur;
class ACISGeom_NetSplSur;
class ACISGeom_PCurveDef;
class ACISGeom_PlaneDef;
class ACISGeom_SkinSplSur;
class ACISGeom_SplSur;
class ACISGeom_SweepSur;
class ACISGeom_TorusDef;
class ACISGeom_VblSurf;
class ACISMGeom_LoftSplSurDriver;

//! The parts of the geometry records that are not plain field lists, as
//! the generated reader drivers call them.
class VELTO_EXPORT ACISMGeom_FieldHooks
{
public:
    //! Files before 103 carry no u direction: the x direction of the
    //! kernel's coordinate system on the unit normal stands in for it.
    static void ReadPlaneUDirection (ACISGeom_PlaneDef& thePlane, const std::string& theTypeName, std::istream& theStream,
                                     ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadTorusUDirection (ACISGeom_TorusDef& theTorus, const std::string& theTypeName, std::istream& theStream,
                                     ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);

    //! Level "full": the closure and the range that the approximating
    //! curve's degree leaves in use; a curve without knots keeps the
    //! unbounded range, with a warning.
    static void ReadIntCurFullRange (ACISGeom_IntCur& theCurve, const std::string& theTypeName, std::istream& theStream,
                                     ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! Level "summary": the range from the first and last summary knots.
    static void ReadIntCurSummaryRange (ACISGeom_IntCur& theCurve, const std::string& theTypeName,
                                        std::istream& theStream, ACISBase_DataParser& theCodec,
                                        ACISBase_Parser& theParser);
    //! From version 1200: a real, the second level (from 1600; 0 before),
    //! the second approximation, a logical and the second summary.
    static void ReadIntCurSecondApprox (ACISGeom_IntCur& theCurve, const std::string& theTypeName,
                                        std::istream& theStream, ACISBase_DataParser& theCodec,
                                        ACISBase_Parser& theParser);
    //! The count of sub-laws, then the laws as read.
    static void ReadLawIntCurSubLaws (ACISGeom_LawIntCur& theCurve, const std::string& theTypeName,
                                      std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! The kind (its sign the sense), then the sense and the par_cur for
    //! kind 0 or the pointer to the intcurve otherwise.
    static void ReadPCurveDefKind (ACISGeom_PCurveDef& theDefinition, const std::string& theTypeName,
                                   std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! From version 500 the level; then the level's layout and what the
    //! approximation gives: closures, singularities and, for level "full",
    //! the ranges from the end knots (unbounded, with a warning, when the
    //! approximation has no knots).
    static void ReadSplSurApprox (ACISGeom_SplSur& theSurface, const std::string& theTypeName, std::istream& theStream,
                                  ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadSweepSurFields (ACISGeom_SweepSur& theSurface, const std::string& theTypeName,
                                    std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadSkinSections (ACISGeom_SkinSplSur& theSurface, const std::string& theTypeName,
                                  std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadSkinExtraObjects (ACISGeom_SkinSplSur& theSurface, const std::string& theTypeName,
                                      std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! The v family, the u family, then the two grids row by row over u.
    static void ReadNetCurvesAndGrids (ACISGeom_NetSplSur& theSurface, const std::string& theTypeName,
                                       std::istream& theStream, ACISBase_DataParser& theCodec,
                                       ACISBase_Parser& theParser);
    static void ReadNetLaws (ACISGeom_NetSplSur& theSurface, const std::string& theTypeName, std::istream& theStream,
                             ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadLawSplSurSubLaws (ACISGeom_LawSplSur& theSurface, const std::string& theTypeName,
                                      std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! The whole lofted surface: sections read past, an entry of an unknown
    //! kind ending the record's reading.
    static bool ReadLoftSplSur (const ACISMGeom_LoftSplSurDriver& theDriver, const std::string& theTypeName,
                                std::istream& theStream, const opencascade::handle<ACISBase_ACISObject>& theObject,
                                ACISBase_Parser& theParser);
    static void ReadBlendCrossSection (ACISGeom_BlendSplSur& theSurface, const std::string& theTypeName,
                                       std::istream& theStream, ACISBase_DataParser& theCodec,
                                       ACISBase_Parser& theParser);
    //! The boundary count, then each boundary: its kind's name or number and
    //! its fields; an unknown kind leaves its place empty.
    static void ReadVblBoundaries (ACISGeom_VblSurf& theSurface, const std::string& theTypeName,
                                   std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    //! Version 105 has a parameter only: not 0, the boundary is smooth.
    static void ReadBdyGeomSmooth (ACISGeom_BdyGeom& theBoundary, const std::string& theTypeName,
                                   std::istream& theStream, ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);

    //! A count of laws, then the laws into a new array; null for a count
    //! below 1 or one the input cannot hold.
    static opencascade::handle<TColStd_HArray1OfTransient> ReadLaws (std::istream& theStream,
                                                                     ACISBase_DataParser& theCodec,
                                                                     ACISBase_Parser& theParser, const char* theWhat);

    //! The x direction for a normal; the X axis, with a warning, for a
    //! normal of no length or not finite.
    static gp_XYZ DefaultUDirection (const gp_XYZ& thePoint, const gp_XYZ& theNormal, const char* theRecord);
};

} // namespace internal
} // namespace velto

#endif
