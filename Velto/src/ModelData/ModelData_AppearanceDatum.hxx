#ifndef _ModelData_AppearanceDatum_HeaderFile
#define _ModelData_AppearanceDatum_HeaderFile

#include <ModelData_Appearance.hxx>
#include <ModelData_Datum.hxx>

namespace velto {
namespace internal {

//! The appearance of a model object (the handle is shared, not copied).
class VELTO_EXPORT ModelData_AppearanceDatum : public ModelData_ValueDatum<ModelData_Appearance>
{
public:
    ModelData_AppearanceDatum() {}
    explicit ModelData_AppearanceDatum (const ModelData_Appearance& theValue)
        : ModelData_ValueDatum<ModelData_Appearance> (theValue) {}

    static const Standard_GUID& GetTypeGuid();
    const Standard_GUID& TypeGuid() const override;
};

} // namespace internal
} // namespace velto

#endif
