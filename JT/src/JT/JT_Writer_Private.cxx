/*
 * Turns a model into a tree of JTBase_Model objects and writes each of them as a file. Transfer
 * gathers the parts, converts them into a map from part to converted target, and then walks the
 * scene graph with a converter that takes this map. WriteFile flattens the tree with the main
 * model first, settles the file names, derives the segment IDs from them and only then writes. The
 * member versions share myModel and mySplitMode, so a Transfer must have succeeded before there is
 * anything to write. Cancellation is looked at before each part and before each file.
 */
#include <JT_Writer_Private.hxx>

#include <Base_LoggerOrder.hxx>
#include <JTModelXDEWG_LayerConverter.hxx>
#include <JTModelXDEWG_PartConverter.hxx>
#include <JTModelXDEWG_SceneGraphConverter.hxx>
#include <JTModelXDEWG_SceneGraphVisitorWithConverter.hxx>
#include <JTWGTopo_ModelBuilder.hxx>

#include <JTBase_Formatter.hxx>
#include <JTBase_Helper.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTBase_Tools.hxx>
#include <JTDS_LSG.hxx>
#include <JTE_PartitionNodeElement.hxx>
#include <JTRWM.hxx>

#include <Base_Logger.hxx>
#include <Base_TemporaryFolder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_RootCounter.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelG_WriterHelper.hxx>

#include <OSD.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <functional>
#include <set>
#include <string>

namespace velto {
namespace internal {

JT_Writer_Private::JT_Writer_Private()
    : mySplitMode (JT_WriterParameters::SingleFile)
{
    JTBase_Helper::InitStatic();
}

JT_Writer_Private::~JT_Writer_Private() {}

const opencascade::handle<JTBase_DataSegmentWMDriverTable>& JT_Writer_Private::GetDSWMDriverTable()
{
    // A function-local static is initialized once even when several threads make the first call
    // together, and the returned reference stays valid for the rest of the process's normal run.
    static const opencascade::handle<JTBase_DataSegmentWMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_DataSegmentWMDriverTable>();
    return THE_TABLE;
}

const opencascade::handle<JTBase_ElementWMDriverTable>& JT_Writer_Private::GetEWMDriverTable()
{
    static const opencascade::handle<JTBase_ElementWMDriverTable> THE_TABLE = JTRWM::NewTable<JTBase_ElementWMDriverTable>();
    return THE_TABLE;
}

bool JT_Writer_Private::Transfer (const ModelData_Model& theModel, const ModelData_SceneGraphElementFilter& theFilter)
{
    // Dropped before anything can fail, so that after a failed transfer WriteFile finds no model
    // and returns false instead of writing the previous one.
    myModel.reset();
    mySplitMode = myParameters.FileSplitMode();
    // Without a layer conversion layers do not travel as properties: the
    // file has no layer objects of its own.
    if (myParameters.LayerConversionMode() == JT_WriterParameters::NoLayerConversion) {
        ModelG_WriterHelper::ReportLostLayers (theModel, "JT writer");
    }
    // Nodes without geometry are a valid file of a product structure; the
    // user is told that it holds no shape.
    if (!ModelG_WriterHelper::HasPartWithShape (theModel)) {
        VELTO_LOG_WARNING ("JT writer: the model holds no shape: the file holds its product structure only");
    }
    // the common writer catches only the kernel's failures: the others end
    // here as a failed transfer that keeps no model
    try {
        return Transfer (theModel, theFilter, myModel, myProgressStatus, myParameters, NewRWInfo());
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("Exception caught during converting model to JT: " << anError.what());
        // The static overload assigns the new model before it converts the parts, so an exception
        // can leave a half-built tree here.
        myModel.reset();
        return false;
    }
}

bool JT_Writer_Private::Transfer (const ModelData_Model&              theModel,
                                  std::shared_ptr<JTBase_Model>&      theResult,
                                  const JT_WriterParameters&          theParameters,
                                  const std::shared_ptr<Base_RWInfo>& theInfo)
{
    // Progress goes to a local status that the caller does not get to see.
    Base_ProgressStatus aStatus;
    return Transfer (theModel, ModelData_SceneGraphElementAnyFilter(), theResult, aStatus, theParameters, theInfo);
}

bool JT_Writer_Private::Transfer (const ModelData_Model&                   theModel,
                                  const ModelData_SceneGraphElementFilter& theFilter,
                                  std::shared_ptr<JTBase_Model>&           theResult,
                                  Base_ProgressStatus&                     theStatus,
                                  const JT_WriterParameters&               theParameters,
                                  const std::shared_ptr<Base_RWInfo>&      theInfo)
{
    ModelData_RootCounter aCounter;
    theModel.Accept (aCounter);
    // Exactly one root and one counted part clear both flags; one root and one counted assembly
    // clear only hasExtraNode. Everything else keeps both true, for example two roots, or an empty
    // model with none.
    bool isAssembly = true, hasExtraNode = true;
    if (aCounter.NumberOfRoots() == 1 && aCounter.NumberOfParts() == 1) {
        isAssembly   = false;
        hasExtraNode = false;
    } else if (aCounter.NumberOfRoots() == 1 && aCounter.NumberOfAssemblies() == 1) {
        hasExtraNode = false;
    }
    // The unit is cast by number, with no mapping between the enums, so Base_LengthUnit and
    // JTBase_Units must use equal numbers for equal units.
    const boost::shared_ptr<JTWGTopo_ModelBuilder> aBuilder (new JTWGTopo_ModelBuilder (
        isAssembly, hasExtraNode, static_cast<JTBase_Units> (theParameters.PolyRepresentationUnit()), theModel.Name().ToExtendedString()));
    theResult = aBuilder->CreateNewModel (theParameters.JTImpl().myFileVersion);

    ModelG_WriterHelper::NamedPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theModel, theFilter, aParts, true);

    JTModelXDEWG_LayerMarks aMarks;
    ModelData_PropertyTable aLayerTable;
    const int               aLayerMode = theParameters.LayerConversionMode();
    if (aLayerMode != JT_WriterParameters::NoLayerConversion) {
        const bool isFilters = aLayerMode == JT_WriterParameters::LayerFilters;
        aLayerTable          = ModelData_PropertyTable ((ModelData_BaseObject::initialized()));
        // Has to run before the scene graph is built, because the converter made further down
        // takes aMarks. aLayerTable waits until the root partition has a child to carry it.
        JTModelXDEWG_LayerConverter::ConvertLayers (theModel, aMarks, aLayerTable, isFilters,
                                                    JTModelXDEWG_LayerConverter::StartIndex (theModel, isFilters));
    }

    Base_ProgressScope aScope (theStatus, -1.f);
    // One unit of progress per part: with 40 parts the range is 0 to 40 and each aPartScope takes
    // 1 of it.
    aScope.SetRange (0.f, static_cast<float> (aParts.size()));
    JTModelXDEWG_PartTargetMap aTargets;
    auto aConvert = [&] (size_t i) {
        Base_ProgressScope                       aPartScope (aScope, 1.f);
        opencascade::handle<JTWGTopo_PartTarget> aTarget;
        Base_ProgressStatus                      aStatus = aScope.Owner();
        // Asked to stop (Ctrl+C): the parts left are not converted.
        if (aStatus.WasCanceled()) {
            // The part gets no entry in aTargets. The scene graph converter never meets that gap,
            // since the check after the loops drops the whole model first.
            return;
        }
        JTModelXDEWG_PartConverter::Convert (aParts[i].first, aParts[i].second, theParameters, theInfo, aStatus, aTarget);
        // Declared after Convert, so the map entry is held only for the assignment and not during
        // the long conversion, which would make other threads wait.
        JTModelXDEWG_PartTargetMap::accessor anAccessor;
        aTargets.insert (anAccessor, aParts[i].first);
        anAccessor->second = aTarget;
    };
    // A single part has nothing to share out and takes the plain loop, as does any number of parts
    // with concurrency switched off.
    if (aParts.size() >= 2 && theParameters.Impl()->myConcurrency) {
        // The parts report in their order, as they do on one thread.
        Base_LoggerOrder anOrder (aParts.size());
        // While a thread waits inside the isolated region it takes up only tasks of this region.
        // Without it the thread could start unrelated outer work in the middle of this loop.
        tbb::this_task_arena::isolate ([&] {
            // Grain size 1 lets the range be split down to single parts, so that a heavy part need
            // not hold up its neighbours. A task may still receive several parts, hence the inner
            // loop.
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aParts.size(), 1), [&aConvert, &anOrder] (const tbb::blocked_range<size_t>& theRange) {
                // Signal handlers set per thread do not carry over from the caller to the worker
                // threads, so each range sets them again with the current mode; false leaves out
                // floating-point signals.
                OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aSlot (anOrder, i);
                    aConvert (i);
                }
            });
        });
    } else {
        for (size_t i = 0; i < aParts.size(); ++i) {
            aConvert (i);
        }
    }

    // A canceled transfer yields no model at all, not one with some of its parts.
    if (theStatus.WasCanceled()) {
        theResult.reset();
        return false;
    }
    // Can be made only now: it takes the targets of all converted parts and the layer marks, so
    // both must be complete.
    JTModelXDEWG_SceneGraphConverter aConverter (aBuilder, aTargets, aMarks, theParameters);
    {
        JTModelXDEWG_SceneGraphVisitorWithConverter aVisitor (aConverter);
        theModel.Accept (aVisitor);
    }
    if (aLayerMode != JT_WriterParameters::NoLayerConversion) {
        const opencascade::handle<JTE_PartitionNodeElement>& aRoot = aBuilder->RootPartition();
        // The layer table hangs on the first child of the root partition, which is looked for
        // after the walk has built the nodes. With no child, or one that is not a
        // JTE_BaseNodeElement, the table is left out and the transfer still succeeds.
        if (!aRoot->Children.empty() && aRoot->Children.front().get()) {
            if (const JTE_BaseNodeElement* aFirst = dynamic_cast<const JTE_BaseNodeElement*> (aRoot->Children.front().get())) {
                aConverter.ConvertProperties (aLayerTable, *aFirst, *aBuilder);
            }
        }
    }
    return true;
}

bool JT_Writer_Private::WriteFile (const Base_UTF16String& thePath)
{
    // The split mode is the one remembered by Transfer, while the concurrency option is read as it
    // stands at this call.
    return WriteFile (myModel, thePath.ToExtendedString(), mySplitMode, myParameters.Impl()->myConcurrency, &myProgressStatus);
}

bool JT_Writer_Private::WriteFile (std::ostream& theStream)
{
    if (!myModel) {
        return false;
    }
    if (!myModel->ChildModels().empty()) {
        VELTO_LOG_ERROR ("The JT model is split into " << myModel->ChildModels().size()
                                                       << " further files, which a stream cannot hold; write it to a path instead");
        return false;
    }
    JTBase_Formatter aFormatter;
    return aFormatter.Format (*myModel, theStream);
}

bool JT_Writer_Private::WriteFile (const std::shared_ptr<JTBase_Model>& theModel,
                                   const TCollection_ExtendedString&    thePath,
                                   const JT_WriterParameters&           theParameters)
{
    return WriteFile (theModel, thePath, theParameters.FileSplitMode());
}

namespace {

//! Every model of the tree once, each before its children.
void JT_Writer_Private_Collect (const std::shared_ptr<JTBase_Model>& theModel, std::vector<std::shared_ptr<JTBase_Model> >& theModels)
{
    // The search by pointer keeps a model with two parents from being listed twice and ends the
    // recursion if models refer to each other in a ring. A null model adds nothing.
    if (!theModel || std::find (theModels.begin(), theModels.end(), theModel) != theModels.end()) {
        return;
    }
    // Added before its children, so index 0 is the main model; the loops that start at 1 to reach
    // the split files depend on this. A main model with children A and B, where A also holds B,
    // gives main, A, B.
    theModels.push_back (theModel);
    for (const std::shared_ptr<JTBase_Model>& aChild : theModel->ChildModels()) {
        JT_Writer_Private_Collect (aChild, theModels);
    }
}

//! Renames a child file and every partition of the tree that names it.
void JT_Writer_Private_Rename (const std::vector<std::shared_ptr<JTBase_Model> >& theModels,
                               const TCollection_ExtendedString&                  theOld,
                               const TCollection_ExtendedString&                  theNew)
{
    for (const std::shared_ptr<JTBase_Model>& aModel : theModels) {
        const opencascade::handle<JTDS_LSG> anLSG = aModel->LSG();
        if (anLSG.IsNull()) {
            continue;
        }
        for (const opencascade::handle<JTBase_Element>& anElement : anLSG->GraphElements) {
            JTE_PartitionNodeElement* aPartition = dynamic_cast<JTE_PartitionNodeElement*> (anElement.get());
            // Only the partitions' references change here; the caller sets the model's own file
            // name.
            if (aPartition && aPartition->FileName == theOld) {
                aPartition->FileName = theNew;
            }
        }
    }
}

//! The split files of thePaths (from the second on), as file-system paths.
std::vector<std::string> JT_Writer_Private_SplitFiles (const std::vector<TCollection_ExtendedString>& thePaths)
{
    std::vector<std::string> aFiles;
    for (size_t i = 1; i < thePaths.size(); ++i) {
        aFiles.push_back (JTBase_Tools::ToUTF8 (thePaths[i]));
    }
    return aFiles;
}

} // namespace

size_t JT_Writer_Private::NbSplitFiles() const
{
    std::vector<std::shared_ptr<JTBase_Model> > aModels;
    JT_Writer_Private_Collect (myModel, aModels);
    // Without a transferred model the list is empty, and 0 - 1 in size_t would wrap around to a
    // huge count.
    return aModels.empty() ? 0 : aModels.size() - 1;
}

bool JT_Writer_Private::WriteFile (const std::shared_ptr<JTBase_Model>&   theModel,
                                   const TCollection_ExtendedString&      thePath,
                                   JT_WriterParameters::FileSplitModeType theSplitMode,
                                   bool                                   theIsParallel,
                                   const Base_ProgressStatus*             theStatus)
{
    if (!theModel) {
        return false;
    }
    TCollection_ExtendedString aFileName, aDirName, aBaseName;
    JTBase_Parser::FileName (thePath, aFileName);
    JTBase_Parser::DirName (thePath, aDirName);
    JTBase_Parser::BaseName (thePath, aBaseName);
    theModel->SetFileName (aFileName);

    std::vector<std::shared_ptr<JTBase_Model> > aModels;
    JT_Writer_Private_Collect (theModel, aModels);
    const bool isPerPart = theSplitMode == JT_WriterParameters::PerPart;
    TCollection_ExtendedString aPrefix = aBaseName;
    aPrefix += "/";
    if (!isPerPart) {
        // split files lie beside the main file: none may take its name
        std::set<std::string> aNames;
        // Holds the names of all files, the main one included, so a new name can clash with none
        // of them.
        for (const std::shared_ptr<JTBase_Model>& aModel : aModels) {
            aNames.insert (JTBase_Tools::ToUTF8 (aModel->FileName()));
        }
        for (size_t i = 1; i < aModels.size(); ++i) {
            if (aModels[i]->FileName() != aFileName) {
                continue;
            }
            TCollection_ExtendedString aBase;
            JTBase_Parser::BaseName (aFileName, aBase);
            // Counts up until insert reports a name not yet taken, which also reserves it. If a
            // split file is called "car.jt" like the main file, "car_1.jt" is tried first, then
            // "car_2.jt" if another file has that name.
            for (int k = 1;; ++k) {
                const std::string aCandidate = JTBase_Tools::ToUTF8 (aBase) + "_" + std::to_string (k) + ".jt";
                if (aNames.insert (aCandidate).second) {
                    // Standard_True makes the constructor decode the bytes as UTF-8; otherwise
                    // each byte would become a character of its own and names outside ASCII would
                    // be garbled.
                    const TCollection_ExtendedString aNew (aCandidate.c_str(), Standard_True);
                    JT_Writer_Private_Rename (aModels, aFileName, aNew);
                    // The rename goes by name alone and so may also hit partitions that mean the
                    // main file; its name is therefore set again.
                    theModel->SetFileName (aFileName);
                    aModels[i]->SetFileName (aNew);
                    break;
                }
            }
        }
    } else {
        // the main file's partitions name the files in the folder after it
        const opencascade::handle<JTDS_LSG> anLSG = theModel->LSG();
        // Starts at 1, so the first graph element keeps its name. A main model without an LSG
        // skips the loop.
        for (size_t i = 1; !anLSG.IsNull() && i < anLSG->GraphElements.size(); ++i) {
            JTE_PartitionNodeElement* aPartition = dynamic_cast<JTE_PartitionNodeElement*> (anLSG->GraphElements[i].get());
            if (aPartition && aPartition->TypeId() == JTE_PartitionNodeElement::GetTypeId()) {
                TCollection_ExtendedString aName;
                // The folder is cut off before the new prefix is added, so a second write replaces
                // the prefix instead of stacking it: "car/wheel.jt" written with the main file
                // "bus.jt" becomes "bus/wheel.jt".
                JTBase_Parser::FileName (aPartition->FileName, aName);
                aPartition->FileName = aPrefix + aName;
            }
        }
    }
    // Every entry starts as the main path; entry 0 keeps it and the loop replaces the others.
    std::vector<TCollection_ExtendedString> aPaths (aModels.size(), thePath);
    for (size_t i = 1; i < aModels.size(); ++i) {
        if (isPerPart) {
            TCollection_ExtendedString aName;
            JTBase_Parser::FileName (aModels[i]->FileName(), aName);
            // Built the same way as the partition names above, so that the reference in the main
            // file and the file on disk agree.
            aModels[i]->SetFileName (aPrefix + aName);
        }
        // No separator is inserted, so aDirName must bring its own. For "out/car.jt" and a part
        // file "wheel.jt", per part, this joins "out/" and "car/wheel.jt".
        aPaths[i] = aDirName + aModels[i]->FileName();
    }
    // Random IDs made two writes of one model two different files.
    try {
        // Must follow all renaming, because the final file name goes into the IDs, and must
        // precede the writing. The target folder is not part of that name.
        for (const std::shared_ptr<JTBase_Model>& aModel : aModels) {
            JTBase_Formatter::DeriveSegmentIds (*aModel, JTBase_Tools::ToUTF8 (aModel->FileName()));
        }
    } catch (const std::exception& theError) {
        VELTO_LOG_ERROR ("Failed to write JT data: " << theError.what());
        return false;
    }
    // Looked for before any is written: a write without a folder of its
    // own would find its own files.
    const std::vector<std::string> aSplitFiles = JT_Writer_Private_SplitFiles (aPaths);
    const std::vector<std::string> aReplaced   = Base_TemporaryFolder::Replacing (aSplitFiles);
    // Asked to stop (Ctrl+C): no file is begun after it.
    auto aWrite = [&aModels, &aPaths, theStatus] (size_t i) {
        // Without a status the write cannot be canceled. A canceled file counts as failed, which
        // makes the whole write return false.
        if (theStatus && theStatus->WasCanceled()) {
            return false;
        }
        JTBase_Formatter aFormatter;
        return aFormatter.Format (*aModels[i], aPaths[i]);
    };
    // the main file, then the first split file, which makes the folder the
    // split files share; the others need nothing of each other
    const size_t aSerial = theIsParallel ? std::min<size_t> (2, aModels.size()) : aModels.size();
    for (size_t i = 0; i < aSerial; ++i) {
        if (!aWrite (i)) {
            return false;
        }
    }
    std::atomic<bool> isOk (true);
    if (aSerial < aModels.size()) {
        Base_LoggerOrder anOrder (aModels.size() - aSerial);
        tbb::this_task_arena::isolate ([&] {
            tbb::parallel_for (tbb::blocked_range<size_t> (aSerial, aModels.size(), 1), [&] (const tbb::blocked_range<size_t>& theRange) {
                OSD::SetThreadLocalSignal (OSD::SignalMode(), false);
                // Relaxed order is enough, as the flag guards no other data: a thread that sees
                // the failure late merely begins one more file. The end of parallel_for makes the
                // final value visible below.
                for (size_t i = theRange.begin(); i != theRange.end() && isOk.load (std::memory_order_relaxed); ++i) {
                    // The slots count from 0 while the files here start at aSerial: with aSerial
                    // 2, file 2 takes slot 0.
                    const Base_LoggerOrder::Slot aSlot (anOrder, i - aSerial);
                    if (!aWrite (i)) {
                        isOk = false;
                    }
                }
            });
        });
    }
    // Reached with true only when every file was written, so a failed write neither reports
    // replaced files nor notes its own as written.
    if (isOk) {
        Base_TemporaryFolder::TellReplaced ("JT writer", aReplaced);
        Base_TemporaryFolder::NoteWritten (aSplitFiles);
    }
    return isOk;
}

} // namespace internal
} // namespace velto
