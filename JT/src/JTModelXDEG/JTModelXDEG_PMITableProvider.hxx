#ifndef _JTModelXDEG_PMITableProvider_HeaderFile
#define _JTModelXDEG_PMITableProvider_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <ModelData_PMITable.hxx>

#include <Standard_Handle.hxx>

#include <memory>

namespace velto {
namespace internal {

class JTDS_SingleElementSegment;
class JTModelXDEG_BasePMIContext;
class JTModelXDEG_LSGConverterContext;
class JTModelXDEG_PartPMIContext;

//! Fills a PMI table from one PMI segment when the table is first read:
//! saved views, PMI items with their planes, texts, outlines, properties
//! and semantics, and the associations of items with faces, edges and
//! vertices, which go to the PMI context when one is set.
class VELTO_EXPORT JTModelXDEG_PMITableProvider : public ModelData_PMITable::Provider
{
public:
    JTModelXDEG_PMITableProvider (const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                  const JT_ReaderParameters&                            theParameters,
                                  const std::shared_ptr<JTModelXDEG_BasePMIContext>&    theContext,
                                  double                                                theUnitCoef);
    ~JTModelXDEG_PMITableProvider() override;

    void Feed (ModelData_PMITable& theTable) override;

    //! The element has associations with vertices, edges or faces (it is
    //! read for this when it was not yet).
    bool HasAssociations() const;

    void SetPMIContext (const std::shared_ptr<JTModelXDEG_BasePMIContext>& theContext) { myContext = theContext; }

    std::shared_ptr<JTModelXDEG_PartPMIContext> CreatePMIContext (const ModelData_PMITable& theTable);

    //! For an assembly's table: an assembly context whose part contexts are
    //! those of the part names in the element's strings, recorded in the
    //! converter context. Answers their number.
    size_t PopulatePMIContextMap (const ModelData_PMITable& theTable, const std::shared_ptr<JTModelXDEG_LSGConverterContext>& theContext);

private:
    opencascade::handle<JTDS_SingleElementSegment> mySegment;
    JT_ReaderParameters                            myParameters;
    std::shared_ptr<JTModelXDEG_BasePMIContext>    myContext;
    double                                         myUnitCoef;
};

} // namespace internal
} // namespace velto

#endif
