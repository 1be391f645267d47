#ifndef _STEPModelWG_PartConverterContext_HeaderFile
#define _STEPModelWG_PartConverterContext_HeaderFile

#include <Base_RWInfo.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_BaseObject.hxx>
#include <ModelData_Layer.hxx>
#include <STEPSchema_BaseEntity.hxx>
#include <VeltoHash.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/spin_mutex.h>

#include <array>
#include <memory>
#include <vector>

namespace velto {
namespace internal {

class STEP_WriterParametersImpl;
class STEPSchema_GeometricRepresentationContext;
class STEPSchema_GlobalUnitAssignedContext;
class STEPSchema_PresentationStyleAssignment;
class STEPSchema_RepresentationContext;
class STEPSchema_RepresentationItem;

//! What every converter of one part shares while the part is written: its
//! representation context with its own uncertainty, the parameters, the
//! part's appearance and layers, and the tables in which the converters of
//! its bodies and triangle sets record the style of each item and the items
//! of each layer. One per part; parts never share one.
class VELTO_EXPORT STEPModelWG_PartConverterContext
{
public:
    typedef boost::intrusive_ptr<STEPSchema_RepresentationItem>          ItemPtr;
    typedef boost::intrusive_ptr<STEPSchema_PresentationStyleAssignment> StylePtr;
    typedef std::vector<ItemPtr, Base_Allocator<ItemPtr>>                ItemList;

    typedef tbb::concurrent_unordered_map<ItemPtr, StylePtr, VeltoHash<ItemPtr>, VeltoEqual<ItemPtr>> ItemStyleMap;
    typedef tbb::concurrent_unordered_map<ModelData_Layer, ItemList, ModelData_BaseObjectHash>        LayerItemMap;

    //! The representation context combines theGeometric, theUnits and an
    //! uncertainty of 1e-7 of the part's own.
    STEPModelWG_PartConverterContext (const boost::intrusive_ptr<STEPSchema_GeometricRepresentationContext>& theGeometric,
                                      const boost::intrusive_ptr<STEPSchema_GlobalUnitAssignedContext>&      theUnits,
                                      const Base_UTF16String&                                                thePartName,
                                      const std::shared_ptr<STEP_WriterParametersImpl>&                      theParameters,
                                      const std::shared_ptr<Base_RWInfo>&                                    theRWInfo);

    ~STEPModelWG_PartConverterContext();

    //! Appends theItem to theLayer's list. Appends may come from several
    //! threads; the layers are remembered in the order of their first item.
    void AddLayerItem (const ModelData_Layer& theLayer, const ItemPtr& theItem);

    //! The layers that got items, in the order of their first item.
    const std::vector<ModelData_Layer>& Layers() const { return myLayerOrder; }

public:
    boost::intrusive_ptr<STEPSchema_RepresentationContext> RepresentationContext;
    //! The largest tolerance of the B-rep bodies being written, which the
    //! context states as their uncertainty; 0 before they are known.
    double Uncertainty = 0.;
    //! The place of each PCURVE written among those of its edge: backward
    //! uses after forward ones, then by where the curve runs in its plane,
    //! then by its face's place in the body (coincident faces run the same
    //! curve), so that the faces of an edge, written on several threads,
    //! list theirs in one order. Each edge's entries are read and added
    //! under that edge's lock.
    typedef tbb::concurrent_unordered_map<const void*, std::array<double, 6>> PCurveOrderMap;
    PCurveOrderMap PCurveOrder;
    Base_UTF16String                                       PartName;
    std::shared_ptr<STEP_WriterParametersImpl>             Parameters;
    std::shared_ptr<Base_RWInfo>                           RWInfo;
    ModelData_Appearance                                   PartAppearance;
    StylePtr                                               PartSurfaceStyle;
    std::vector<ModelData_Layer>                           PartLayers;
    ItemStyleMap                                           ItemStyles;
    LayerItemMap                                           LayerItems;

private:
    STEPModelWG_PartConverterContext (const STEPModelWG_PartConverterContext&) = delete;
    STEPModelWG_PartConverterContext& operator= (const STEPModelWG_PartConverterContext&) = delete;

private:
    tbb::spin_mutex              myLayerMutex;
    std::vector<ModelData_Layer> myLayerOrder;
};

} // namespace internal
} // namespace velto

#endif
