/*
 * Fills the driver tables through which JT data segments and elements are read and written. Each
 * AddDrivers overload serves one kind of table, chosen by the type of the handle passed in:
 * segments or elements, reading (RM) or writing (WM). Segment drivers are registered under integer
 * types and element drivers under GUIDs. All the driver objects come from one template that makes
 * a single shared instance per class, so filling several tables creates no further drivers. The
 * reading tables cover more types than the writing ones.
 */
#include <JTRWM.hxx>

#include <JTDS_JTBRepSegment.hxx>
#include <JTDS_JTOTSegment.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LWPASegment.hxx>
#include <JTDS_MetaDataSegment.hxx>
#include <JTDS_PMIDataSegment.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTDS_ULPSegment.hxx>
#include <JTDS_WireframeSegment.hxx>
#include <JTDS_XTBRepSegment.hxx>
#include <JTE_BaseNodeElement.hxx>
#include <JTE_BaseShapeLODElement.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_DrawStyleAttributeElement.hxx>
#include <JTE_FloatingPointPropertyAtomElement.hxx>
#include <JTE_GeometricTransformAttributeElement.hxx>
#include <JTE_GroupNodeElement.hxx>
#include <JTE_InfiniteLightAttributeElement.hxx>
#include <JTE_InstanceNodeElement.hxx>
#include <JTE_IntegerPropertyAtomElement.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_JTObjectReferencePropertyAtomElement.hxx>
#include <JTE_LODNodeElement.hxx>
#include <JTE_LWPAElement.hxx>
#include <JTE_LateLoadedPropertyAtomElement.hxx>
#include <JTE_LightSetAttributeElement.hxx>
#include <JTE_LinestyleAttributeElement.hxx>
#include <JTE_MaterialAttributeElement.hxx>
#include <JTE_MetaDataNodeElement.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTE_PartNodeElement.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTE_PointLightAttributeElement.hxx>
#include <JTE_PointSetShapeLODElement.hxx>
#include <JTE_PointSetShapeNodeElement.hxx>
#include <JTE_PointStyleAttributeElement.hxx>
#include <JTE_PolylineSetShapeLODElement.hxx>
#include <JTE_PolylineSetShapeNodeElement.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_PropertyProxyMetaDataElement.hxx>
#include <JTE_RangeLODNodeElement.hxx>
#include <JTE_StringPropertyAtomElement.hxx>
#include <JTE_TextureImageAttributeElement.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTE_TriStripSetShapeNodeElement.hxx>
#include <JTE_ULPElement.hxx>
#include <JTE_VertexShapeLODElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM_BaseNodeElementRMDriver.hxx>
#include <JTRWM_BaseNodeElementWMDriver.hxx>
#include <JTRWM_BaseShapeLODElementRMDriver.hxx>
#include <JTRWM_BaseShapeLODElementWMDriver.hxx>
#include <JTRWM_DatePropertyAtomElementRMDriver.hxx>
#include <JTRWM_DatePropertyAtomElementWMDriver.hxx>
#include <JTRWM_DrawStyleAttributeElementRMDriver.hxx>
#include <JTRWM_DrawStyleAttributeElementWMDriver.hxx>
#include <JTRWM_FloatingPointPropertyAtomElementRMDriver.hxx>
#include <JTRWM_FloatingPointPropertyAtomElementWMDriver.hxx>
#include <JTRWM_GeometricTransformAttributeElementRMDriver.hxx>
#include <JTRWM_GeometricTransformAttributeElementWMDriver.hxx>
#include <JTRWM_GroupNodeElementRMDriver.hxx>
#include <JTRWM_GroupNodeElementWMDriver.hxx>
#include <JTRWM_InfiniteLightAttributeElementRMDriver.hxx>
#include <JTRWM_InfiniteLightAttributeElementWMDriver.hxx>
#include <JTRWM_InstanceNodeElementRMDriver.hxx>
#include <JTRWM_InstanceNodeElementWMDriver.hxx>
#include <JTRWM_IntegerPropertyAtomElementRMDriver.hxx>
#include <JTRWM_IntegerPropertyAtomElementWMDriver.hxx>
#include <JTRWM_JTBRepElementRMDriver.hxx>
#include <JTRWM_JTBRepSegmentRMDriver.hxx>
#include <JTRWM_JTBRepSegmentWMDriver.hxx>
#include <JTRWM_JTOTSegmentRMDriver.hxx>
#include <JTRWM_JTOTSegmentWMDriver.hxx>
#include <JTRWM_JTObjectReferencePropertyAtomElementRMDriver.hxx>
#include <JTRWM_JTObjectReferencePropertyAtomElementWMDriver.hxx>
#include <JTRWM_LODNodeElementRMDriver.hxx>
#include <JTRWM_LODNodeElementWMDriver.hxx>
#include <JTRWM_LSGRMDriver.hxx>
#include <JTRWM_LSGWMDriver.hxx>
#include <JTRWM_LWPAElementRMDriver.hxx>
#include <JTRWM_LWPASegmentRMDriver.hxx>
#include <JTRWM_LWPASegmentWMDriver.hxx>
#include <JTRWM_LateLoadedPropertyAtomElementRMDriver.hxx>
#include <JTRWM_LateLoadedPropertyAtomElementWMDriver.hxx>
#include <JTRWM_LightSetAttributeElementRMDriver.hxx>
#include <JTRWM_LightSetAttributeElementWMDriver.hxx>
#include <JTRWM_LinestyleAttributeElementRMDriver.hxx>
#include <JTRWM_LinestyleAttributeElementWMDriver.hxx>
#include <JTRWM_MaterialAttributeElementRMDriver.hxx>
#include <JTRWM_MaterialAttributeElementWMDriver.hxx>
#include <JTRWM_MetaDataNodeElementRMDriver.hxx>
#include <JTRWM_MetaDataNodeElementWMDriver.hxx>
#include <JTRWM_MetaDataSegmentRMDriver.hxx>
#include <JTRWM_MetaDataSegmentWMDriver.hxx>
#include <JTRWM_PMIDataSegmentRMDriver.hxx>
#include <JTRWM_PMIDataSegmentWMDriver.hxx>
#include <JTRWM_PMITableMetaDataElementRMDriver.hxx>
#include <JTRWM_PMITableMetaDataElementWMDriver.hxx>
#include <JTRWM_PartNodeElementRMDriver.hxx>
#include <JTRWM_PartNodeElementWMDriver.hxx>
#include <JTRWM_PartitionNodeElementRMDriver.hxx>
#include <JTRWM_PartitionNodeElementWMDriver.hxx>
#include <JTRWM_PointLightAttributeElementRMDriver.hxx>
#include <JTRWM_PointLightAttributeElementWMDriver.hxx>
#include <JTRWM_PointSetShapeLODElementRMDriver.hxx>
#include <JTRWM_PointSetShapeLODElementWMDriver.hxx>
#include <JTRWM_PointSetShapeNodeElementRMDriver.hxx>
#include <JTRWM_PointSetShapeNodeElementWMDriver.hxx>
#include <JTRWM_PointStyleAttributeElementRMDriver.hxx>
#include <JTRWM_PointStyleAttributeElementWMDriver.hxx>
#include <JTRWM_PolylineSetShapeLODElementRMDriver.hxx>
#include <JTRWM_PolylineSetShapeLODElementWMDriver.hxx>
#include <JTRWM_PolylineSetShapeNodeElementRMDriver.hxx>
#include <JTRWM_PolylineSetShapeNodeElementWMDriver.hxx>
#include <JTRWM_PrimitiveSetShapeElementRMDriver.hxx>
#include <JTRWM_PrimitiveSetShapeNodeElementRMDriver.hxx>
#include <JTRWM_PropertyProxyMetaDataElementRMDriver.hxx>
#include <JTRWM_PropertyProxyMetaDataElementWMDriver.hxx>
#include <JTRWM_RangeLODNodeElementRMDriver.hxx>
#include <JTRWM_RangeLODNodeElementWMDriver.hxx>
#include <JTRWM_ShapeLODSegmentRMDriver.hxx>
#include <JTRWM_ShapeLODSegmentWMDriver.hxx>
#include <JTRWM_StringPropertyAtomElementRMDriver.hxx>
#include <JTRWM_StringPropertyAtomElementWMDriver.hxx>
#include <JTRWM_TextureImageAttributeElementRMDriver.hxx>
#include <JTRWM_TextureImageAttributeElementWMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeLODElementWMDriver.hxx>
#include <JTRWM_TriStripSetShapeNodeElementRMDriver.hxx>
#include <JTRWM_TriStripSetShapeNodeElementWMDriver.hxx>
#include <JTRWM_ULPElementRMDriver.hxx>
#include <JTRWM_ULPSegmentRMDriver.hxx>
#include <JTRWM_ULPSegmentWMDriver.hxx>
#include <JTRWM_VertexShapeLODElementRMDriver.hxx>
#include <JTRWM_VertexShapeLODElementWMDriver.hxx>
#include <JTRWM_WireframeRepElementRMDriver.hxx>
#include <JTRWM_WireframeSegmentRMDriver.hxx>
#include <JTRWM_WireframeSegmentWMDriver.hxx>
#include <JTRWM_XTBRepElement10V2RMDriver.hxx>
#include <JTRWM_XTBRepElementRMDriver.hxx>
#include <JTRWM_XTBRepElementWMDriver.hxx>
#include <JTRWM_XTBRepSegmentRMDriver.hxx>
#include <JTRWM_XTBRepSegmentWMDriver.hxx>

namespace velto {
namespace internal {

namespace {

//! The one instance of a driver, made on first use.
template <typename T>
const opencascade::handle<T>& JTRWM_Instance()
{
    // The static belongs to each instantiation, so every driver class T has its own object. Since
    // C++11 its initialization is thread-safe, so two threads that fill tables at the same time
    // still get the same driver. The static handle holds a reference until the program ends, so a
    // table that is destroyed does not take the driver with it. As one object serves every table,
    // any state stored in a driver would be shared by all of them.
    static const opencascade::handle<T> THE_DRIVER = new T();
    return THE_DRIVER;
}

} // namespace

// Gives the GUID under which the second XT B-Rep element reader is registered. It is a function of
// its own because the id does not come from the GetTypeId of an element class, as the other
// element keys do.
const JTBase_GUID& JTRWM::XTBRepElement10V2TypeId()
{
    // Parsed from text once, on the first call. The reference returned stays valid until the
    // program's statics are destroyed, so callers need not copy it.
    static const JTBase_GUID THE_ID ("49829521-1835-49c3-8bef-ddc43bfe5e88");
    return THE_ID;
}

// Registers the segment readers. The table handle must not be null, as it is dereferenced at once.
// The keys are the integer types of the segments, and a driver here deals with the segment as a
// whole, while the elements have drivers in a separate table. A new segment class needs a line
// here and, if it is also to be written, one in the overload for segment writers.
void JTRWM::AddDrivers (const opencascade::handle<JTBase_DataSegmentRMDriverTable>& theTable)
{
    theTable->AddDriver (JTRWM_Instance<JTRWM_LSGRMDriver>(), JTDS_LSG::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MetaDataSegmentRMDriver>(), JTDS_MetaDataSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PMIDataSegmentRMDriver>(), JTDS_PMIDataSegment::GetTypeId());
    // Shape LOD segments take up a run of consecutive types, not just one. Both ends are included,
    // so the loop makes eleven entries: with a first type of n, the keys are n, n + 1 and so on up
    // to n + 10. Shortening the range would leave the upper types without the reader they get
    // here.
    for (int aType = JTDS_ShapeLODSegment::GetTypeId(); aType <= JTDS_ShapeLODSegment::GetTypeId() + 10; ++aType) {
        // Each pass asks for the same static instance, so the eleven keys share one driver object.
        // The driver therefore cannot tell from its own identity which of these types it was
        // looked up for.
        theTable->AddDriver (JTRWM_Instance<JTRWM_ShapeLODSegmentRMDriver>(), aType);
    }
    // From here on each segment class is registered under its single type, except for the XT B-Rep
    // reader, which gets two.
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTBRepSegmentRMDriver>(), JTDS_JTBRepSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LWPASegmentRMDriver>(), JTDS_LWPASegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_ULPSegmentRMDriver>(), JTDS_ULPSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_WireframeSegmentRMDriver>(), JTDS_WireframeSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepSegmentRMDriver>(), JTDS_XTBRepSegment::GetTypeId());
    // The same XT B-Rep reader also answers for type 30, given as a plain number because it is not
    // the type id of a segment class used here. The table for writing has no such entry, so this
    // extra type is registered for reading alone.
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepSegmentRMDriver>(), 30);
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTOTSegmentRMDriver>(), JTDS_JTOTSegment::GetTypeId());
}

// Registers the segment writers, under the same type ids as the readers apart from the additional
// type 30. Reader and writer of a segment are separate classes that meet only in the shared id, so
// when the id of a segment class changes, both tables follow through GetTypeId.
void JTRWM::AddDrivers (const opencascade::handle<JTBase_DataSegmentWMDriverTable>& theTable)
{
    theTable->AddDriver (JTRWM_Instance<JTRWM_LSGWMDriver>(), JTDS_LSG::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MetaDataSegmentWMDriver>(), JTDS_MetaDataSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PMIDataSegmentWMDriver>(), JTDS_PMIDataSegment::GetTypeId());
    // Must span the same eleven types as the loop for the readers. If one range were changed
    // alone, some shape LOD types would be registered for reading and not for writing, or the
    // other way round.
    for (int aType = JTDS_ShapeLODSegment::GetTypeId(); aType <= JTDS_ShapeLODSegment::GetTypeId() + 10; ++aType) {
        theTable->AddDriver (JTRWM_Instance<JTRWM_ShapeLODSegmentWMDriver>(), aType);
    }
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTBRepSegmentWMDriver>(), JTDS_JTBRepSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LWPASegmentWMDriver>(), JTDS_LWPASegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_ULPSegmentWMDriver>(), JTDS_ULPSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_WireframeSegmentWMDriver>(), JTDS_WireframeSegment::GetTypeId());
    // A single entry is made for XT B-Rep segments here, under the type id of the segment class
    // itself.
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepSegmentWMDriver>(), JTDS_XTBRepSegment::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTOTSegmentWMDriver>(), JTDS_JTOTSegment::GetTypeId());
}

// Registers the element readers, keyed by the GUID that identifies the class of an element. Every
// line pairs a driver with the id of the element class it reads, and the compiler cannot notice a
// mismatch, because all drivers pass through the same parameter. When a line is copied for a new
// element, both names have to be changed. Seven of the types registered here have no counterpart
// among the element writers: the two primitive set types, the second XT B-Rep id, and the JT
// B-Rep, LWPA, ULP and wireframe elements.
void JTRWM::AddDrivers (const opencascade::handle<JTBase_ElementRMDriverTable>& theTable)
{
    // The structural nodes of the scene graph come first. The base and group nodes are registered
    // under ids of their own, next to the more specific nodes such as part, instance and
    // partition.
    theTable->AddDriver (JTRWM_Instance<JTRWM_BaseNodeElementRMDriver>(), JTE_BaseNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_GroupNodeElementRMDriver>(), JTE_GroupNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PartitionNodeElementRMDriver>(), JTE_PartitionNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MetaDataNodeElementRMDriver>(), JTE_MetaDataNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_InstanceNodeElementRMDriver>(), JTE_InstanceNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PartNodeElementRMDriver>(), JTE_PartNodeElement::GetTypeId());
    // LOD and range LOD nodes are two element types with different ids, so each needs its own
    // entry.
    theTable->AddDriver (JTRWM_Instance<JTRWM_LODNodeElementRMDriver>(), JTE_LODNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_RangeLODNodeElementRMDriver>(), JTE_RangeLODNodeElement::GetTypeId());
    // Shape nodes are the scene graph's side of a shape. The shape LOD elements further down have
    // different ids and drivers, so supporting a kind of shape in full takes an entry in both
    // groups.
    theTable->AddDriver (JTRWM_Instance<JTRWM_PolylineSetShapeNodeElementRMDriver>(), JTE_PolylineSetShapeNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointSetShapeNodeElementRMDriver>(), JTE_PointSetShapeNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TriStripSetShapeNodeElementRMDriver>(), JTE_TriStripSetShapeNodeElement::GetTypeId());
    // Registered for reading only: the element writers contain no entry for primitive set shape
    // nodes.
    theTable->AddDriver (JTRWM_Instance<JTRWM_PrimitiveSetShapeNodeElementRMDriver>(), JTE_PrimitiveSetShapeNodeElement::GetTypeId());
    // Attribute elements, which carry appearance, lights and transforms, start here.
    theTable->AddDriver (JTRWM_Instance<JTRWM_DrawStyleAttributeElementRMDriver>(), JTE_DrawStyleAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_GeometricTransformAttributeElementRMDriver>(), JTE_GeometricTransformAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_InfiniteLightAttributeElementRMDriver>(), JTE_InfiniteLightAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LightSetAttributeElementRMDriver>(), JTE_LightSetAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LinestyleAttributeElementRMDriver>(), JTE_LinestyleAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MaterialAttributeElementRMDriver>(), JTE_MaterialAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TextureImageAttributeElementRMDriver>(), JTE_TextureImageAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointLightAttributeElementRMDriver>(), JTE_PointLightAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointStyleAttributeElementRMDriver>(), JTE_PointStyleAttributeElement::GetTypeId());
    // Property atoms have one element type per kind of value, so strings, floating point numbers,
    // integers, dates and object references each get a reader.
    theTable->AddDriver (JTRWM_Instance<JTRWM_StringPropertyAtomElementRMDriver>(), JTE_StringPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_FloatingPointPropertyAtomElementRMDriver>(), JTE_FloatingPointPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTObjectReferencePropertyAtomElementRMDriver>(), JTE_JTObjectReferencePropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_IntegerPropertyAtomElementRMDriver>(), JTE_IntegerPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_DatePropertyAtomElementRMDriver>(), JTE_DatePropertyAtomElement::GetTypeId());
    // A late loaded property atom refers to data kept in another segment, so reading the atom is
    // separate from reading what it refers to. That is the job of the segment drivers.
    theTable->AddDriver (JTRWM_Instance<JTRWM_LateLoadedPropertyAtomElementRMDriver>(), JTE_LateLoadedPropertyAtomElement::GetTypeId());
    // The next two entries are for metadata elements, the property proxy and the PMI table.
    theTable->AddDriver (JTRWM_Instance<JTRWM_PropertyProxyMetaDataElementRMDriver>(), JTE_PropertyProxyMetaDataElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PMITableMetaDataElementRMDriver>(), JTE_PMITableMetaDataElement::GetTypeId());
    // Shape LOD elements hold the geometry itself. The base and vertex types are registered under
    // their own ids beside the tri-strip, polyline and point set types.
    theTable->AddDriver (JTRWM_Instance<JTRWM_BaseShapeLODElementRMDriver>(), JTE_BaseShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_VertexShapeLODElementRMDriver>(), JTE_VertexShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TriStripSetShapeLODElementRMDriver>(), JTE_TriStripSetShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PolylineSetShapeLODElementRMDriver>(), JTE_PolylineSetShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointSetShapeLODElementRMDriver>(), JTE_PointSetShapeLODElement::GetTypeId());
    // The counterpart of the primitive set shape node above, and like it present only among the
    // readers.
    theTable->AddDriver (JTRWM_Instance<JTRWM_PrimitiveSetShapeElementRMDriver>(), JTE_PrimitiveSetShapeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepElementRMDriver>(), JTE_XTBRepElement::GetTypeId());
    // A different driver class from the one on the line before, not a second key for the same
    // driver as with segment type 30. The GUID therefore decides which of the two readers handles
    // an XT B-Rep element.
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepElement10V2RMDriver>(), XTBRepElement10V2TypeId());
    // This entry and the three after it are also for reading alone. Segment writers are registered
    // for the matching segments, but the element writers have no entries for these four types.
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTBRepElementRMDriver>(), JTE_JTBRepElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LWPAElementRMDriver>(), JTE_LWPAElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_ULPElementRMDriver>(), JTE_ULPElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_WireframeRepElementRMDriver>(), JTE_WireframeRepElement::GetTypeId());
}

// Registers the element writers under the same GUIDs as the readers, in the same order with seven
// types left out, which makes the two lists easy to compare: 34 entries here against 41 there. An
// element type that is to survive reading and writing needs a line in both.
void JTRWM::AddDrivers (const opencascade::handle<JTBase_ElementWMDriverTable>& theTable)
{
    theTable->AddDriver (JTRWM_Instance<JTRWM_BaseNodeElementWMDriver>(), JTE_BaseNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_GroupNodeElementWMDriver>(), JTE_GroupNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PartitionNodeElementWMDriver>(), JTE_PartitionNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MetaDataNodeElementWMDriver>(), JTE_MetaDataNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_InstanceNodeElementWMDriver>(), JTE_InstanceNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PartNodeElementWMDriver>(), JTE_PartNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LODNodeElementWMDriver>(), JTE_LODNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_RangeLODNodeElementWMDriver>(), JTE_RangeLODNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PolylineSetShapeNodeElementWMDriver>(), JTE_PolylineSetShapeNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointSetShapeNodeElementWMDriver>(), JTE_PointSetShapeNodeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TriStripSetShapeNodeElementWMDriver>(), JTE_TriStripSetShapeNodeElement::GetTypeId());
    // The shape nodes end with the tri-strip set, and the attributes follow directly. The readers
    // have the primitive set node between them.
    theTable->AddDriver (JTRWM_Instance<JTRWM_DrawStyleAttributeElementWMDriver>(), JTE_DrawStyleAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_GeometricTransformAttributeElementWMDriver>(), JTE_GeometricTransformAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_InfiniteLightAttributeElementWMDriver>(), JTE_InfiniteLightAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LightSetAttributeElementWMDriver>(), JTE_LightSetAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LinestyleAttributeElementWMDriver>(), JTE_LinestyleAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_MaterialAttributeElementWMDriver>(), JTE_MaterialAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TextureImageAttributeElementWMDriver>(), JTE_TextureImageAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointLightAttributeElementWMDriver>(), JTE_PointLightAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointStyleAttributeElementWMDriver>(), JTE_PointStyleAttributeElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_StringPropertyAtomElementWMDriver>(), JTE_StringPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_FloatingPointPropertyAtomElementWMDriver>(), JTE_FloatingPointPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_JTObjectReferencePropertyAtomElementWMDriver>(), JTE_JTObjectReferencePropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_IntegerPropertyAtomElementWMDriver>(), JTE_IntegerPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_DatePropertyAtomElementWMDriver>(), JTE_DatePropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_LateLoadedPropertyAtomElementWMDriver>(), JTE_LateLoadedPropertyAtomElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PropertyProxyMetaDataElementWMDriver>(), JTE_PropertyProxyMetaDataElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PMITableMetaDataElementWMDriver>(), JTE_PMITableMetaDataElement::GetTypeId());
    // The shape LOD writers match the readers from the base type to the point set, without the
    // primitive set element.
    theTable->AddDriver (JTRWM_Instance<JTRWM_BaseShapeLODElementWMDriver>(), JTE_BaseShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_VertexShapeLODElementWMDriver>(), JTE_VertexShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_TriStripSetShapeLODElementWMDriver>(), JTE_TriStripSetShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PolylineSetShapeLODElementWMDriver>(), JTE_PolylineSetShapeLODElement::GetTypeId());
    theTable->AddDriver (JTRWM_Instance<JTRWM_PointSetShapeLODElementWMDriver>(), JTE_PointSetShapeLODElement::GetTypeId());
    // Of the precise geometry elements only this one has a writer, and it is registered under the
    // element class's own id. XTBRepElement10V2TypeId is not used for writing.
    theTable->AddDriver (JTRWM_Instance<JTRWM_XTBRepElementWMDriver>(), JTE_XTBRepElement::GetTypeId());
}

} // namespace internal
} // namespace velto
