#ifndef _IFCModelG_BRepRepresentationProvider_HeaderFile
#define _IFCModelG_BRepRepresentationProvider_HeaderFile

#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Layer.hxx>

#include <BRepTools_ReShape.hxx>
#include <Bnd_Box.hxx>
#include <TopoDS_Shape.hxx>
#include <gp_Trsf.hxx>

#include <boost/shared_ptr.hpp>
#include <boost/smart_ptr/intrusive_ptr.hpp>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace velto {

class Base_ProgressScope;

namespace internal {

class Base_ConversionErrors;
class Base_GeneratorV2;
class IFC_ReaderParametersImpl;
class IFCG_GeneratorBuilder;
class IFCModelG_StructuredModel;
class IFCSchema_IfcRepresentation;
class IFCSchema_IfcRepresentationItem;
class ModelData_ModelImpl;

//! Converts the body items of one part, and the openings that void its
//! element, when the part's B-rep is first needed: each item through a
//! generator of its own (in parallel when allowed), healed, every opening
//! cut from every body.
class VELTO_EXPORT IFCModelG_BRepRepresentationProvider : public ModelData_BRepRepresentationImpl::Provider
{
public:
    typedef boost::intrusive_ptr<IFCSchema_IfcRepresentationItem> ItemType;
    typedef std::vector<ItemType>                                   ItemList;

    struct BodySourceType
    {
        ItemType                     Item;
        double                       Precision;
        std::vector<ModelData_Layer> Layers;
        //! Whose items list Item; null when not known.
        const IFCSchema_IfcRepresentation* Representation = nullptr;
    };

    struct OpeningSourceType
    {
        ItemType Item;
        double   Precision;
        gp_Trsf  Transformation; //!< into the frame of the element's bodies
        const IFCSchema_IfcRepresentation* Representation = nullptr; //!< whose items list Item
        uint64_t Opening = 0; //!< the number of the opening element, for messages
    };

    struct ConversionResult
    {
        boost::shared_ptr<Base_GeneratorV2>    Generator;
        opencascade::handle<BRepTools_ReShape> ReShape;
        TopoDS_Shape                           Shape;
        //! Whether ReShape holds replacements of the conversion (parted
        //! fins, healing); false when it was made empty for the cut.
        bool                                   HasHistory = false;
        //! Whether the body is left empty on purpose: the element's
        //! openings took all of it.
        bool                                   IsEmptied = false;
        //! Whether the body is a closed shell of the file that came out open
        //! (a face missing): it bounds no volume to cut openings from.
        bool                                   IsOpen = false;
        //! The box of an opening as placed, made once for every body it
        //! may cut; void for a body.
        Bnd_Box                                Box;
    };

    IFCModelG_BRepRepresentationProvider (std::shared_ptr<IFCModelG_StructuredModel>       theModel,
                                          ModelData_ModelImpl&                             theTarget,
                                          const std::shared_ptr<IFCG_GeneratorBuilder>&    theBuilder,
                                          const std::shared_ptr<IFC_ReaderParametersImpl>& theParameters);
    ~IFCModelG_BRepRepresentationProvider() override;

    //! theRepresentation is the one whose items theItems are, when known:
    //! it lets the entities of a converted item go (see Feed).
    void AddBodies (const ItemList& theItems, double thePrecision, const std::vector<ModelData_Layer>& theLayers,
                    const IFCSchema_IfcRepresentation* theRepresentation = nullptr);
    void AddBodies (const ItemList& theItems, double thePrecision, const IFCSchema_IfcRepresentation* theRepresentation = nullptr);
    void AddOpenings (const ItemList& theItems, double thePrecision, const gp_Trsf& theTransformation,
                      const IFCSchema_IfcRepresentation* theRepresentation = nullptr, uint64_t theOpening = 0);

    //! Notes that theRepresentation lists items whose records the read left
    //! out, told by theText (IFCModelG_ProductStructureConverter): Feed
    //! tells them as bodies lost.
    void AddLeftOut (const IFCSchema_IfcRepresentation* theRepresentation, const std::string& theText)
    {
        myLeftOut.emplace_back (theRepresentation, theText);
    }

    //! The texts of AddLeftOut, in their order.
    std::vector<std::string> LeftOut() const
    {
        std::vector<std::string> aTexts;
        for (const auto& aLeftOut : myLeftOut) {
            aTexts.push_back (aLeftOut.second);
        }
        return aTexts;
    }

    //! The number of the element the openings void, for messages.
    void SetElement (uint64_t theNumber) { myElement = theNumber; }

    //! How far from the model's origin the part's product lies: far out (at
    //! map coordinates) the bodies' tolerances are widened to the rounding
    //! of coordinates there (Feed).
    void SetReach (double theDistance) { myReach = theDistance; }

    bool HasBodies() const { return !myBodies.empty(); }
    const std::vector<BodySourceType>&    Bodies() const { return myBodies; }
    const std::vector<OpeningSourceType>& Openings() const { return myOpenings; }

    using ModelData_BRepRepresentationImpl::Provider::Feed;

    //! Fills the representation; a cancelled status leaves it unfilled (the
    //! conversion is thrown away and runs again on the next access). When
    //! the structured model allows it (myReleasesConverted), the entities
    //! of the items converted for the last time are let go afterwards.
    void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override;

    //! The ERRORs of the conversion are recorded in theErrors too, when
    //! given (the representation's own record, see Feed).
    ConversionResult ConvertBody (const BodySourceType& theBody, const velto::Base_ProgressStatus& theStatus,
                                  Base_ProgressScope& theScope, const std::shared_ptr<Base_ConversionErrors>& theErrors = {}) const;
    //! The opening converted and placed; one whose box lies out of
    //! theReach (the box of the bodies it may cut, when given) comes back
    //! empty, the work of turning it outward spared: a slab of 70 parts
    //! converts each of its openings for each part, which meets few.
    ConversionResult ConvertOpening (const OpeningSourceType& theOpening, const velto::Base_ProgressStatus& theStatus,
                                     Base_ProgressScope& theScope, const Bnd_Box* theReach = nullptr,
                                     const std::shared_ptr<Base_ConversionErrors>& theErrors = {}) const;

private:
    //! The work ConvertOpening does after placing a faceted opening,
    //! turning it outward and merging its faces, done once for the
    //! openings that place one map's shape: Outward and Merged are those
    //! of the shape where the map holds it (unplaced).
    struct SharedOpening
    {
        TopoDS_Shape Outward;
        TopoDS_Shape Merged;
    };

    //! The opening converted and placed, as ConvertOpening gives it before
    //! FinishOpening; false in theIsToFinish for one that needs no more.
    ConversionResult PlaceOpening (const OpeningSourceType& theOpening, const velto::Base_ProgressStatus& theStatus,
                                   Base_ProgressScope& theScope, const Bnd_Box* theReach,
                                   const std::shared_ptr<Base_ConversionErrors>& theErrors, bool& theIsToFinish) const;
    //! The placed faceted opening turned outward and its faces merged;
    //! taken from theShared (placed where theOpening lies) when given.
    void FinishOpening (const OpeningSourceType& theOpening, ConversionResult& theResult,
                        const std::shared_ptr<Base_ConversionErrors>& theErrors, const SharedOpening* theShared) const;

    //! theFailure is recorded on the item when it cannot be converted;
    //! nothing when null (the caller tells).
    ConversionResult Convert (const ItemType& theItem, double thePrecision, const velto::Base_ProgressStatus& theStatus,
                              Base_ProgressScope& theScope, const std::shared_ptr<Base_ConversionErrors>& theErrors,
                              const char* theFailure = "Failed to convert representation item") const;
    //! Cuts the openings out of the body; what the kernel fails is kept in
    //! theErrors (none when null) besides the log. Once theStatus is
    //! cancelled the kernel's cuts break off and the body is left as it is.
    void Cut (const BodySourceType& theSource, ConversionResult& theBody, const std::vector<ConversionResult>& theOpenings,
              const Base_ProgressStatus& theStatus, Base_ConversionErrors* theErrors) const;
    //! Marks theResult emptied on purpose and says so, on its generator or
    //! in the log: theCause ("booleans", "openings") of the element take all
    //! of its body theBody. The caller leaves the shape out.
    void TellEmptied (const char* theCause, const ItemType& theBody, ConversionResult& theResult) const;
    //! Says theText of theBody, on theResult's generator (which names the
    //! product) or in the log.
    void Tell (const ItemType& theBody, ConversionResult& theResult, const std::string& theText) const;
    //! Lets go what ReleaseConvertedItems can; a failure is a warning and
    //! keeps the rest.
    void ReleaseConverted() const;
    void ReleaseConvertedItems() const;
    void NotePlacedMaps (const ItemList& theItems);

    std::vector<BodySourceType>                myBodies;
    std::vector<OpeningSourceType>             myOpenings;
    std::shared_ptr<IFCG_GeneratorBuilder>     myBuilder;
    std::shared_ptr<IFCModelG_StructuredModel> myModel;
    ModelData_ModelImpl&                       myTarget;
    std::shared_ptr<IFC_ReaderParametersImpl>  myParameters;
    uint64_t                                   myElement = 0;
    double                                     myReach = 0.;
    std::vector<std::pair<const IFCSchema_IfcRepresentation*, std::string>> myLeftOut;
};

} // namespace internal
} // namespace velto

#endif
