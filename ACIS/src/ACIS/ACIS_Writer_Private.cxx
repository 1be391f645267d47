#include <ACIS_Writer_Private.hxx>
#include <ModelData_BodyList.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISBase_EntityVisitorHelper.hxx>
#include <ACISBase_Formatter.hxx>
#include <ACISBase_Helper.hxx>
#include <ACISBase_Model.hxx>
#include <ACISModelXDEWG_BRepRepresentationConverter.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Transform.hxx>
#include <ACISTopo_TransformDef.hxx>
#include <ACISWGTopo_GeneratorContext.hxx>
#include <ACISWGTopo_ModelAppender.hxx>
#include <Base_LoggerOrder.hxx>
#include <ACISWGTopo_SharedGeneratorContext.hxx>
#include <ACISWMTopo.hxx>
#include <Algo_Transform.hxx>
#include <Base_Allocator.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelG_ExpansionBound.hxx>
#include <ModelAlgo_NamedFaceLosses.hxx>
#include <ModelG_WriterHelper.hxx>

#include <Standard_CLocaleSentry.hxx>
#include <Standard_Failure.hxx>
#include <TColStd_HArray1OfTransient.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <cmath>
#include <set>
#include <exception>
#include <string>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace ACIS_Writer_PrivateLocal {

//! Name, colour and placement of one occurrence on one of its bodies.
void ApplyOccurrence (const ModelG_WriterHelper::PlacedPart&    theOccurrence,
                      const opencascade::handle<ACISTopo_Body>& theBody,
                      double                                    theUnitCoef)
{
    if (theBody.IsNull()) {
        return;
    }
    const Base_UTF16String aName = theOccurrence.first.first.Name();
    if (!aName.IsEmpty()) {
        ACISAttr_AttributeHelper::CreateNameAttribute (aName.ToExtendedString(), theBody);
    }
    if (!theOccurrence.second.second.IsNull()) {
        ACISAttr_AttributeHelper::CreateColorAttribute (theOccurrence.second.second, theBody);
    }
    const gp_Trsf& aTrsf = theOccurrence.second.first;
    if (Algo_Transform::IsIdentity (aTrsf)) {
        return;
    }
    opencascade::handle<ACISTopo_TransformDef> aDef = new ACISTopo_TransformDef();
    aDef->matrix      = aTrsf.HVectorialPart();
    aDef->translation = aTrsf.TranslationPart() / theUnitCoef;
    aDef->scale       = aTrsf.ScaleFactor();
    // A rotation with a translation has the compound form: test the matrix.
    bool isRotating = false;
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 3; ++j) {
            isRotating = isRotating || std::abs (aDef->matrix.Value (i, j) - (i == j ? 1.0 : 0.0)) > 1e-12;
        }
    }
    aDef->rotate = isRotating;
    opencascade::handle<ACISTopo_Transform> aTransform = new ACISTopo_Transform();
    aTransform->definition                            = aDef;
    theBody->transform.SetEntity (aTransform);
}

template <typename F>
void ForEachBody (const opencascade::handle<Standard_Transient>& theSlot, F theFunction)
{
    if (const opencascade::handle<ACISTopo_Body> aBody = opencascade::handle<ACISTopo_Body>::DownCast (theSlot)) {
        theFunction (aBody);
    } else if (const opencascade::handle<TColStd_HArray1OfTransient> aList = opencascade::handle<TColStd_HArray1OfTransient>::DownCast (theSlot)) {
        for (int i = aList->Lower(); i <= aList->Upper(); ++i) {
            if (const opencascade::handle<ACISTopo_Body> anElement = opencascade::handle<ACISTopo_Body>::DownCast (aList->Value (i))) {
                theFunction (anElement);
            }
        }
    }
}

//! One WARNING when the model has assemblies: a SAT file holds bodies
//! only, so each placement of a part becomes a body of its own in the
//! file's coordinates and the assemblies, with their names, are lost.
void ReportFlattenedTree (const ModelData_Model& theModel)
{
    struct Assemblies : ModelData_Model::VoidElementVisitor
    {
        size_t                myCount   = 0;
        size_t                myNbNamed = 0; //!< of those in myNames
        std::string           myNames;
        std::set<const void*> myMet; //!< the walk still announces an assembly met again
        bool                  VisitEnter (const ModelData_Assembly& theAssembly) override
        {
            if (!myMet.insert (theAssembly.Impl()).second) {
                return false;
            }
            // The first names tell what was lost; a model of thousands of
            // assemblies does not make the message as long. Unnamed ones
            // are only counted.
            ++myCount;
            const TCollection_ExtendedString aName = theAssembly.Name().ToExtendedString();
            if (aName.Length() > 0 && myNbNamed < 10) {
                myNames += (myNbNamed++ > 0 ? ", " : "") + ModelG_WriterHelper::PartText (aName);
            }
            return true;
        }
    } anAssemblies;
    ModelData_SceneGraphElementUniqueVisitor aUnique (anAssemblies);
    theModel.Accept (aUnique);
    if (anAssemblies.myCount == 0) {
        return;
    }
    const size_t aRest = anAssemblies.myCount - anAssemblies.myNbNamed;
    const std::string aMore =
        anAssemblies.myNbNamed == 0 ? std::to_string (aRest) + (aRest == 1 ? " unnamed assembly" : " unnamed assemblies")
        : aRest > 0                 ? anAssemblies.myNames + " and " + std::to_string (aRest) + " more"
                                    : anAssemblies.myNames;
    VELTO_LOG_WARNING ("SAT writer: the file keeps no assemblies; each placement of a part is written as a body of its own, and "
                       << (anAssemblies.myNbNamed == 0 ? "" : anAssemblies.myCount == 1 ? "the assembly " : "the assemblies ") << aMore
                       << (anAssemblies.myCount == 1 ? " is" : " are") << " lost");
}

} // namespace ACIS_Writer_PrivateLocal

ACIS_Writer_Private::ACIS_Writer_Private()
{
    ACISBase_Helper::InitStatic();
}

ACIS_Writer_Private::~ACIS_Writer_Private() = default;

bool ACIS_Writer_Private::Transfer (const ModelData_Model& theModel)
{
    return Transfer (theModel, ModelData_SceneGraphElementAnyFilter());
}

bool ACIS_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    myModel.reset();
    const int aVersion = myParameters.TargetACISVersion();
    if (aVersion < ACIS_WriterParameters::MinTargetVersion() || aVersion > ACIS_WriterParameters::MaxTargetVersion()) {
        VELTO_LOG_ERROR ("ACIS version " << aVersion << " cannot be written; the writer lays out versions "
                                         << ACIS_WriterParameters::MinTargetVersion() << " to "
                                         << ACIS_WriterParameters::MaxTargetVersion());
        return false;
    }
    // A SAT file holds bodies only: without a part that has a shape it
    // would hold nothing of the model.
    if (!ModelG_WriterHelper::HasPartWithShape (theModel)) {
        VELTO_LOG_ERROR ("SAT writer: the model holds no shape this format can write (no part has a B-rep or a mesh)");
        return false;
    }
    // The bodies are written without the model's layers and assemblies.
    ModelG_WriterHelper::ReportLostLayers (theModel, "SAT writer");
    ACIS_Writer_PrivateLocal::ReportFlattenedTree (theModel);
    std::shared_ptr<ACISBase_Model> aModel;
    try {
        if (!Transfer (theModel, theFilter, aModel, ProgressStatus(), myParameters, RWInfo())) {
            return false;
        }
    } catch (const Standard_Failure& aFailure) {
        // A kernel failure often carries no text: its kind and what was
        // being done then say at least where it came from.
        const char* aText = aFailure.GetMessageString();
        VELTO_LOG_ERROR ("Exception caught during converting model: "
                         << (aText && *aText ? std::string (aText)
                                             : std::string (aFailure.DynamicType()->Name()) + " while converting the model to SAT"));
        return false;
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model: "
                         << (*anError.what() ? std::string (anError.what()) : std::string ("an error without a message while converting the model to SAT")));
        return false;
    }
    // Every body failed, as told: a file of no entity would hold nothing of
    // the model, and readers refuse it.
    if (aModel->Header()->numberOfTopLevelEntities == 0) {
        VELTO_LOG_ERROR ("SAT writer: the model holds no shape this format can write (none of its bodies could be written)");
        return false;
    }
    myModel = aModel;
    return true;
}

bool ACIS_Writer_Private::Transfer (const ModelData_Model&              theModel,
                                    std::shared_ptr<ACISBase_Model>&    theResult,
                                    const ACIS_WriterParameters&        theParameters,
                                    const std::shared_ptr<Base_RWInfo>& theRWInfo)
{
    Base_ProgressStatus aStatus;
    return Transfer (theModel, ModelData_SceneGraphElementAnyFilter(), theResult, aStatus, theParameters, theRWInfo);
}

bool ACIS_Writer_Private::Transfer (const ModelData_Model&                   theModel,
                                    const ModelData_SceneGraphElementFilter& theFilter,
                                    std::shared_ptr<ACISBase_Model>&         theResult,
                                    Base_ProgressStatus&                     theStatus,
                                    const ACIS_WriterParameters&             theParameters,
                                    const std::shared_ptr<Base_RWInfo>&      theRWInfo)
{
    namespace L = ACIS_Writer_PrivateLocal;
    opencascade::handle<ACISBase_FileHeader> aHeader = new ACISBase_FileHeader();
    aHeader->SetVersion (theParameters.TargetACISVersion());
    const double aUnitCoef = theParameters.Impl()->UnitCoef();
    // Every length of the file is in the written unit: the header says how
    // many millimetres that is.
    aHeader->unitScale = aUnitCoef;
    theResult          = std::make_shared<ACISBase_Model> (aHeader);

    // The bodies a reader left to convert on demand, which the counts below
    // read, break off with an interrupted write.
    {
        ModelG_WriterHelper::NamedPartList aParts;
        ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);
        if (!ModelG_WriterHelper::ConvertOnDemand (aParts, theStatus)) {
            return false;
        }
    }
    // The faces left out are named, each once; a mesh made on the way (the
    // count of paths meshes a part that has none yet) is not written.
    const ModelAlgo_NamedFaceLosses aNamed (theModel, theFilter);
    // A body is written per occurrence: a shared part repeats once per path,
    // and every body's entities are made before the file is written: 5,180
    // bytes for each face (a mesh part's triangle) measured over one mesh
    // placed 100 and 200 times. A part's B-rep is written where it has one:
    // its faces count, not the triangles of a mesh made for the count.
    const ModelG_ExpansionBound::Cost THE_COST { 5200, true };
    if (!ModelG_ExpansionBound::Check (theModel, theParameters.Impl()->myRepresentationSelector, "ACIS",
                                       theParameters.Impl()->myConcurrency, THE_COST)) {
        return false;
    }
    const boost::shared_ptr<ACISWGTopo_SharedGeneratorContext> aShared (new ACISWGTopo_SharedGeneratorContext (theParameters));
    ModelG_WriterHelper::PlacedPartList anOccurrences;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, anOccurrences);
    const size_t aNbOccurrences = anOccurrences.size();

    // The B-rep of each occurrence's part, once per part, before occurrences
    // of the same part convert side by side. A mesh-only part's B-rep is the
    // writer's own: the part stays as the user gave it for later writers.
    std::vector<ModelData_BRepRepresentation> aReps (aNbOccurrences);
    {
        std::unordered_map<const void*, ModelData_BRepRepresentation> aDone;
        for (size_t i = 0; i < aNbOccurrences; ++i) {
            const ModelData_Part& aPart = anOccurrences[i].first.first;
            auto                  aFound = aDone.find (static_cast<const void*> (aPart.Impl()));
            if (aFound == aDone.end()) {
                aFound = aDone.emplace (static_cast<const void*> (aPart.Impl()),
                                        ModelAlgo_SceneGraphConverter::BRepForWriting (aPart, theParameters.Impl()->myRepresentationSelector))
                             .first;
            }
            aReps[i] = aFound->second;
        }
    }

    // The messages number a part's bodies as the file holds those of its
    // first placement: two parts may go by one name (that of the assembly
    // above unnamed parts), and the faces of a part placed twice are named
    // once, as alike for every placement. Counting them makes the B-rep of
    // a mesh part: a Ctrl+C stops that, too, at the next part.
    std::vector<size_t> aFirstBodies (aNbOccurrences, 0);
    {
        std::unordered_map<const void*, size_t> aFirstOfPart;
        size_t                                  aNbBefore = 0;
        for (size_t i = 0; i < aNbOccurrences; ++i) {
            // The bodies a reader left to convert on demand break off with
            // an interrupted write, which Get() would run to its end.
            if (!ModelG_WriterHelper::ConvertOnDemand (aReps[i], theStatus)) {
                return false;
            }
            aFirstBodies[i] = aFirstOfPart.emplace (static_cast<const void*> (anOccurrences[i].first.first.Impl()), aNbBefore).first->second;
            aNbBefore += aReps[i].IsNull() || aReps[i].Get().IsNull() ? 0 : aReps[i].Get().Size();
        }
    }

    std::vector<opencascade::handle<Standard_Transient>> aSlots (aNbOccurrences);
    Base_ProgressScope                                   aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aNbOccurrences));
    const auto aConvert = [&] (size_t i) {
        Base_ProgressScope                        anOccurrenceScope (aScope, 1.f);
        const ModelG_WriterHelper::PlacedPart&    anOccurrence = anOccurrences[i];
        const ModelData_BRepRepresentation&       aRep         = aReps[i];
        // Asked to stop (Ctrl+C): the occurrences left are not converted.
        if (aRep.IsNull() || theStatus.WasCanceled()) {
            return;
        }
        const std::shared_ptr<ACISWGTopo_GeneratorContext> aContext =
            std::allocate_shared<ACISWGTopo_GeneratorContext> (Base_Allocator<ACISWGTopo_GeneratorContext>(), aRep, aShared);
        opencascade::handle<Standard_Transient> aResult;
        ACISModelXDEWG_BRepRepresentationConverter::Convert (aRep, anOccurrence.first.second, theRWInfo, aContext, theStatus, aResult,
                                                             aFirstBodies[i]);
        L::ForEachBody (aResult, [&] (const opencascade::handle<ACISTopo_Body>& theBody) {
            L::ApplyOccurrence (anOccurrence, theBody, aUnitCoef);
        });
        aSlots[i] = aResult;
    };
    if (aNbOccurrences > 1 && aShared->Impl().myConcurrency) {
        // The parts report in their order, as they do on one thread.
        Base_LoggerOrder        anOrder (aNbOccurrences);
        tbb::task_group_context aContext;
        tbb::parallel_for (
            tbb::blocked_range<size_t> (0, aNbOccurrences, 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aLogSlot (anOrder, i);
                    aConvert (i);
                }
            },
            tbb::simple_partitioner(), aContext);
    } else {
        for (size_t i = 0; i < aNbOccurrences; ++i) {
            aConvert (i);
        }
    }

    if (theStatus.WasCanceled()) {
        return false;
    }
    int aNbBodies = 0;
    for (const opencascade::handle<Standard_Transient>& aSlot : aSlots) {
        L::ForEachBody (aSlot, [&] (const opencascade::handle<ACISTopo_Body>& theBody) {
            ACISWGTopo_ModelAppender::Append (*theResult, theBody);
            ++aNbBodies;
        });
    }
    aHeader->numberOfTopLevelEntities = aNbBodies;
    ACISWGTopo_ModelAppender anAppender (theResult);
    for (const opencascade::handle<Standard_Transient>& aSlot : aSlots) {
        L::ForEachBody (aSlot, [&] (const opencascade::handle<ACISTopo_Body>& theBody) {
            ACISBase_EntityVisitorHelper::ApplyWithUniqueVisitor (*theBody, anAppender);
        });
    }
    return true;
}

bool ACIS_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    if (!myModel) {
        VELTO_LOG_ERROR ("Nothing to write: no model was transferred");
        return false;
    }
    return Base_Writer_Private::WriteFile (thePath);
}

bool ACIS_Writer_Private::WriteFile (std::ostream& theStream)
{
    try {
        return WriteFile (myModel, ProgressStatus(), theStream);
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("Exception caught during writing: " << aFailure.GetMessageString());
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during writing: " << anError.what());
    }
    return false;
}

bool ACIS_Writer_Private::WriteFile (const std::shared_ptr<ACISBase_Model>& theModel, Base_ProgressStatus& theStatus, std::ostream& theStream)
{
    if (!theModel) {
        return false;
    }
    Standard_CLocaleSentry aLocale;
    ACISBase_Formatter     aFormatter;
    aFormatter.SetWriterDrivers (GetWMDriverTable());
    return aFormatter.Format (theModel, theStream, theStatus);
}

bool ACIS_Writer_Private::WriteFile (const std::shared_ptr<ACISBase_Model>& theModel, const TCollection_ExtendedString& thePath)
{
    if (!theModel) {
        return false;
    }
    const Base_UTF16String aPath (thePath);
    Base_OFStream          aStream (aPath);
    if (!aStream.IsOpen()) {
        return false;
    }
    Base_ProgressStatus aStatus;
    return WriteFile (theModel, aStatus, aStream.Stream());
}

opencascade::handle<ACISBase_MDriverTable>& ACIS_Writer_Private::GetWMDriverTable()
{
    static opencascade::handle<ACISBase_MDriverTable> THE_TABLE;
    if (THE_TABLE.IsNull()) {
        opencascade::handle<ACISBase_MDriverTable> aTable = new ACISBase_MDriverTable();
        ACISWMTopo::AddDrivers (aTable);
        THE_TABLE = aTable;
        ACISBase_Helper::NoteTableBuilt();
    }
    return THE_TABLE;
}

} // namespace internal
} // namespace velto
