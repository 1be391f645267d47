#ifndef _ACISMGeom_FieldHooks_HeaderFile
#define _ACISMGeom_FieldHooks_HeaderFile

#include <Base_Macro.hxx>

#include <istream>

class gp_XYZ;

namespace velto {
namespace internal {

class ACISBase_DataParser;
class ACISBase_Parser;
class ACISGeom_PlaneDef;
class ACISGeom_TorusDef;

//! The parts of the geometry records that are not plain field lists, as
//! the generated reader drivers call them.
class VELTO_EXPORT ACISMGeom_FieldHooks
{
public:
    //! Files before 103 carry no u direction: the x direction of the
    //! kernel's coordinate system on the unit normal stands in for it.
    static void ReadPlaneUDirection (ACISGeom_PlaneDef& thePlane, std::istream& theStream,
                                     ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);
    static void ReadTorusUDirection (ACISGeom_TorusDef& theTorus, std::istream& theStream,
                                     ACISBase_DataParser& theCodec, ACISBase_Parser& theParser);

    //! The x direction for a normal; the X axis, with a warning, for a
    //! normal of no length or not finite.
    static gp_XYZ DefaultUDirection (const gp_XYZ& thePoint, const gp_XYZ& theNormal, const char* theRecord);
};

} // namespace internal
} // namespace velto

#endif
