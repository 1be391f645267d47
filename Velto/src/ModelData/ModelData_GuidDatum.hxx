/*
 * Stores a boost UUID as a datum value. The type GUID it reports identifies the kind of datum, not
 * the stored value.
 */
#ifndef _ModelData_GuidDatum_HeaderFile
#define _ModelData_GuidDatum_HeaderFile

#include <ModelData_Datum.hxx>

#include <boost/uuid/uuid.hpp>

namespace velto {
namespace internal {

//! The GUID of a model object (16 bytes).
class VELTO_EXPORT ModelData_GuidDatum : public ModelData_ValueDatum<boost::uuids::uuid>
{
public:
    // Value-initialised, so a default datum holds the nil UUID, not indeterminate bytes.
    ModelData_GuidDatum() { myValue = boost::uuids::uuid(); }
    explicit ModelData_GuidDatum (const boost::uuids::uuid& theValue)
        : ModelData_ValueDatum<boost::uuids::uuid> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
