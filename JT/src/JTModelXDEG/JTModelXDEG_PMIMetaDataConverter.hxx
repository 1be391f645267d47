#ifndef _JTModelXDEG_PMIMetaDataConverter_HeaderFile
#define _JTModelXDEG_PMIMetaDataConverter_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <JTDS_LSG.hxx>

#include <ModelData_PMITable.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class JTModelXDEG_PMITableProvider;

//! Gives the element's PMI table one lazy provider per PMI segment the node
//! names under "JT_LLPROP_PMI"; the providers made are kept for the
//! association hand-off.
class VELTO_EXPORT JTModelXDEG_PMIMetaDataConverter : public JTDS_LSG::DataSegmentFunctor
{
public:
    JTModelXDEG_PMIMetaDataConverter (const JTDS_LSG& theLSG, const JT_ReaderParameters& theParameters, double theUnitCoef, ModelData_PMITable& theTable)
        : myLSG (theLSG), myParameters (theParameters), myUnitCoef (theUnitCoef), myTable (theTable) {}

    void operator() (const JTBase_DataSegment* theSegment, const JTDS_LSG::KeyValuePair& thePair) override;

    const std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> >& Providers() const { return myProviders; }

private:
    const JTDS_LSG&                                              myLSG;
    JT_ReaderParameters                                          myParameters;
    double                                                       myUnitCoef;
    ModelData_PMITable&                                          myTable;
    std::vector<std::shared_ptr<JTModelXDEG_PMITableProvider> > myProviders;
};

} // namespace internal
} // namespace velto

#endif
