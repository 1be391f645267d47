#ifndef _JTModelXDEG_PolyRepresentationProvider_HeaderFile
#define _JTModelXDEG_PolyRepresentationProvider_HeaderFile

#include <JT_ReaderParameters.hxx>

#include <Base_RWInfo.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <TCollection_ExtendedString.hxx>

#include <memory>
#include <mutex>
#include <string>

namespace velto {
namespace internal {

class JTDS_SingleElementSegment;

//! Fills a polygonal representation from one shape LOD segment when it is
//! first needed: the element is decoded into X3D geometry, made into poly
//! shapes and kept, so that a second feed, of this representation or of
//! another that shows the same segment, adds the same shapes. Feeds of one
//! provider are serialised. Providers of one segment in other units or
//! appearances decode it each, one at a time (decoding fills the element);
//! the segment is discarded (when the reader discards segments) once the
//! last of them has decoded it, not before.
class VELTO_EXPORT JTModelXDEG_PolyRepresentationProvider : public ModelData_PolyRepresentation::Provider
{
public:
    JTModelXDEG_PolyRepresentationProvider (const ModelData_Appearance&                           theAppearance,
                                            const opencascade::handle<JTDS_SingleElementSegment>& theSegment,
                                            const JT_ReaderParameters&                            theParameters,
                                            const std::shared_ptr<Base_RWInfo>&                   theInfo,
                                            double                                                theUnitCoef,
                                            const TCollection_ExtendedString&                     theName,
                                            int                                                   theVertexCount = 0);
    ~JTModelXDEG_PolyRepresentationProvider() override;

    void Feed (ModelData_PolyRepresentation& theRep) const override;

    const opencascade::handle<JTDS_SingleElementSegment>& Segment() const { return mySegment; }
    double                                                UnitCoef() const { return myUnitCoef; }
    const ModelData_Appearance&                           Appearance() const { return myAppearance; }

    //! Makes this provider one more decoder of theOther's segment.
    void ShareSegmentWith (const JTModelXDEG_PolyRepresentationProvider& theOther);

private:
    //! Tells an error when theVertices is fewer than the shape node counts.
    void CheckVertices (long long theVertices) const;
    //! Tells, once, that the segment's mesh is missing (or, with some
    //! vertices decoded, incomplete) because of theWhat.
    void Fail (const std::string& theWhat, long long theVertices) const;

    ModelData_Appearance                           myAppearance;
    opencascade::handle<JTDS_SingleElementSegment> mySegment;
    JT_ReaderParameters                            myParameters;
    std::shared_ptr<Base_RWInfo>                   myInfo;
    double                                         myUnitCoef;
    TCollection_ExtendedString                     myName;
    int                                            myVertexCount; //!< the least its shape node says the LOD holds
    mutable ModelData_PolyShapeList                myShapes;
    mutable std::mutex                             myMutex;
    //! The providers of the segment that have yet to decode it, and the
    //! lock of its decoding.
    struct Decoders
    {
        std::mutex Mutex;
        int        Count = 1;
    };
    std::shared_ptr<Decoders>                      myDecoders;
    mutable bool                                   myHasDecoded;
    mutable bool                                   myHasFailed; //!< its segment's failure is told once
};

//! The provider of a segment that several shape nodes show, added to every
//! representation after the first one's.
class VELTO_EXPORT JTModelXDEG_PolyRepresentationSharedProvider : public ModelData_PolyRepresentation::Provider
{
public:
    explicit JTModelXDEG_PolyRepresentationSharedProvider (const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider>& theProvider)
        : myProvider (theProvider) {}

    void Feed (ModelData_PolyRepresentation& theRep) const override;

    const std::shared_ptr<JTModelXDEG_PolyRepresentationProvider>& Provider() const { return myProvider; }

private:
    std::shared_ptr<JTModelXDEG_PolyRepresentationProvider> myProvider;
};

} // namespace internal
} // namespace velto

#endif
