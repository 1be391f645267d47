#ifndef _STEPModelG_PropertyTableProvider_HeaderFile
#define _STEPModelG_PropertyTableProvider_HeaderFile

#include <STEPModelG_ContextAnalyzer.hxx>
#include <STEPModelG_StructuredModel.hxx>

#include <ModelData_PropertyTable.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The properties of one product definition, read when its table is first
//! needed: the geometric validation properties under the model's own names
//! (volume, surface area, centroid, bounding box), every other property
//! under its representation's name.
class VELTO_EXPORT STEPModelG_PropertyTableProvider : public ModelData_PropertyTable::Provider
{
public:
    STEPModelG_PropertyTableProvider (const STEPModelG_StructuredModel::PropertyList&   theProperties,
                                      const std::shared_ptr<STEPModelG_ContextAnalyzer>& theContextAnalyzer)
        : myProperties (theProperties), myContextAnalyzer (theContextAnalyzer)
    {}

    void Feed (ModelData_PropertyTable& theTable) const override;

private:
    STEPModelG_StructuredModel::PropertyList    myProperties;
    std::shared_ptr<STEPModelG_ContextAnalyzer> myContextAnalyzer;
};

} // namespace internal
} // namespace velto

#endif
