#ifndef _IFCModelWG_Helper_HeaderFile
#define _IFCModelWG_Helper_HeaderFile

#include <Base_Macro.hxx>

#include <boost/uuid/uuid.hpp>

#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <cstdint>
#include <string>

class gp_Trsf;

namespace velto {
namespace internal {

class IFC4Schema_IfcAxis2Placement3D;
class IFC4Schema_IfcCartesianTransformationOperator3D;

//! Small pieces the IFC writer's converters share.
class VELTO_EXPORT IFCModelWG_Helper
{
public:
    //! A new GlobalId: a random UUID in the 22 characters of IFC's base 64.
    static std::string CreateGUID();

    //! The GlobalId of theNumber in a deterministic write: a name-based UUID
    //! of the number (and of theAttempt when an earlier one was taken), so
    //! two writes of one model give the same ids.
    static std::string CreateGUID (uint64_t theNumber, unsigned theAttempt = 0);

    //! theId in the 22 characters of IFC's base 64: its 128 bits as one
    //! big-endian number, the first character holding the top two bits.
    static std::string EncodeGUID (const boost::uuids::uuid& theId);

    //! The UUID of a 22-character GlobalId; false for any other text.
    static bool DecodeGUID (const std::string& theText, boost::uuids::uuid& theId);

    //! The placement of theTrsf: its translation divided by theCoef, the
    //! third and first columns of its rotation as axis and reference
    //! direction. Its scale is not a placement's: mapped items carry it.
    static boost::intrusive_ptr<IFC4Schema_IfcAxis2Placement3D> CreateTransformation (const gp_Trsf& theTrsf, double theCoef);

    //! A new identity operator of scale 1 (the target of mapped items).
    static boost::intrusive_ptr<IFC4Schema_IfcCartesianTransformationOperator3D> CreateDefaultCTO();
};

} // namespace internal
} // namespace velto

#endif
