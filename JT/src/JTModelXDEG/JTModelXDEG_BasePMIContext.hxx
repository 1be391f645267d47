#ifndef _JTModelXDEG_BasePMIContext_HeaderFile
#define _JTModelXDEG_BasePMIContext_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_PMIData.hxx>
#include <ModelData_ShapeType.hxx>

#include <TCollection_ExtendedString.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Where a PMI table's provider records the associations of its items with
//! faces, edges and vertices, to be attached to the sub-shapes once the
//! B-rep they name is converted.
class VELTO_EXPORT JTModelXDEG_BasePMIContext
{
public:
    virtual ~JTModelXDEG_BasePMIContext();

    //! theId: the entity's CAD tag or its index.
    virtual void AddAssociation (const TCollection_ExtendedString& theLabel,
                                 ModelData_ShapeType               theType,
                                 int64_t                           theId,
                                 const ModelData_PMIData&          theData) = 0;

    //! Distinct (shape type, id) pairs recorded.
    virtual size_t NumberOfAssociations() const = 0;
};

} // namespace internal
} // namespace velto

#endif
