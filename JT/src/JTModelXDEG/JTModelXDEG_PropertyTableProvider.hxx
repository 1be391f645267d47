#ifndef _JTModelXDEG_PropertyTableProvider_HeaderFile
#define _JTModelXDEG_PropertyTableProvider_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <ModelData_PropertyTable.hxx>

#include <Standard_Handle.hxx>

namespace velto {
namespace internal {

class JTDS_SingleElementSegment;

//! Fills a property table from a meta data segment when it is first read:
//! user keys with their own types, mass properties and the bounding box in
//! model units.
class VELTO_EXPORT JTModelXDEG_PropertyTableProvider : public ModelData_PropertyTable::Provider
{
public:
    JTModelXDEG_PropertyTableProvider (const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                       const JT_ReaderParameters&                            theParameters,
                                       double                                                theUnitCoef);
    ~JTModelXDEG_PropertyTableProvider() override;

    JTModelXDEG_PropertyTableProvider (const JTModelXDEG_PropertyTableProvider&)            = delete;
    JTModelXDEG_PropertyTableProvider& operator= (const JTModelXDEG_PropertyTableProvider&) = delete;

    void Feed (ModelData_PropertyTable& theTable) const override;

private:
    opencascade::handle<JTDS_SingleElementSegment> mySegment;
    JT_ReaderParameters                            myParameters;
    double                                         myUnitCoef;
};

} // namespace internal
} // namespace velto

#endif
