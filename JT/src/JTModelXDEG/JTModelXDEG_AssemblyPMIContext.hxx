#ifndef _JTModelXDEG_AssemblyPMIContext_HeaderFile
#define _JTModelXDEG_AssemblyPMIContext_HeaderFile

#include <JTModelXDEG_BasePMIContext.hxx>

#include <ModelData_PMITable.hxx>

#include <map>
#include <memory>
#include <string>

namespace velto {
namespace internal {

class JTModelXDEG_PartPMIContext;
class ModelData_PMITableImpl;

//! The PMI of an assembly node routed to the parts its labels name
//! ("...\0name.part;..."). The part contexts are all made while the scene
//! graph is converted, before any table is fed; afterwards the map is only
//! read.
class VELTO_EXPORT JTModelXDEG_AssemblyPMIContext : public JTModelXDEG_BasePMIContext
{
public:
    explicit JTModelXDEG_AssemblyPMIContext (const ModelData_PMITable& theTable);

    //! The part name of a label: the text before the last ".part;", after
    //! the last "\0" before it; false (theName unchanged) without ".part;".
    static bool IsPartName (const TCollection_ExtendedString& theText, TCollection_ExtendedString& theName);

    //! Made on the first request, with the assembly's table first in its list.
    std::shared_ptr<JTModelXDEG_PartPMIContext> GetPartPMIContext (const TCollection_ExtendedString& theName);

    void AddAssociation (const TCollection_ExtendedString& theLabel,
                         ModelData_ShapeType               theType,
                         int64_t                           theId,
                         const ModelData_PMIData&          theData) override;

    size_t NumberOfAssociations() const override;
    size_t NumberOfPartPMIContexts() const { return myParts.size(); }

private:
    std::map<std::u16string, std::shared_ptr<JTModelXDEG_PartPMIContext> > myParts;
    ModelData_PMITableImpl*                                                myTable; //!< not owned: the scene graph owns it
};

} // namespace internal
} // namespace velto

#endif
