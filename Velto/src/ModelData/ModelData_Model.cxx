/*
 * Implements the document as a handle to a shared implementation that holds the name, roots,
 * layers and appearances. Iterators fill a list of their own in the constructor and then walk it,
 * while visitors are driven over the elements or layers. Open reads into a separate document and
 * takes over its contents only on success. Save picks a formatter for the format, writes through
 * it, and judges the outcome by closing the file and by the cancel state.
 */
#include <ModelData_Model.hxx>

#include <Base_TemporaryFile.hxx>
#include <cerrno>

#include <Base_BoostHelper.hxx>

#include <boost/filesystem.hpp>

#include <Base_Helper.hxx>
#include <Base_IFStream.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_FailureReport.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_IteratorImpl.hxx>
#include <ModelData_Layer.hxx>
#include <ModelData_LayerImpl.hxx>
#include <ModelData_ModelImpl.hxx>
#include <ModelData_FileModel.hxx>
#include <ModelData_ModelFormatter.hxx>
#include <ModelData_ModelParser.hxx>
#include <ModelData_NativeIO.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_SceneGraphElementImpl.hxx>
#include <ModelData_WriterParameters.hxx>
#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_InstanceImpl.hxx>

#include <Standard_CLocaleSentry.hxx>

#include <chrono>
#include <cstring>
#include <memory>

namespace velto {

// Visitor bases ------------------------------------------------------------

ModelData_Model::ElementVisitor::~ElementVisitor() {}

void ModelData_Model::VoidElementVisitor::operator() (const ModelData_Part&) {}
// Returning true makes the default visitor descend, so a derived class overrides only the
// callbacks it needs.
bool ModelData_Model::VoidElementVisitor::VisitEnter (const ModelData_Assembly&) { return true; }
void ModelData_Model::VoidElementVisitor::VisitLeave (const ModelData_Assembly&) {}
bool ModelData_Model::VoidElementVisitor::VisitEnter (const ModelData_Instance&) { return true; }
void ModelData_Model::VoidElementVisitor::VisitLeave (const ModelData_Instance&) {}

// Reduces a part to the same enter and leave pair that assemblies and instances give. The result
// of VisitEnter is ignored here, so the leave call follows even when it returns false.
void ModelData_Model::CombinedElementVisitor::operator() (const ModelData_Part& thePart)
{
    VisitEnter (static_cast<const ModelData_SceneGraphElement&> (thePart));
    VisitLeave (static_cast<const ModelData_SceneGraphElement&> (thePart));
}

bool ModelData_Model::CombinedElementVisitor::VisitEnter (const ModelData_Assembly& theAssembly)
{
    // The cast selects the overload for the general element. Without it the call would resolve to
    // this same function and recurse without end.
    return VisitEnter (static_cast<const ModelData_SceneGraphElement&> (theAssembly));
}

void ModelData_Model::CombinedElementVisitor::VisitLeave (const ModelData_Assembly& theAssembly)
{
    VisitLeave (static_cast<const ModelData_SceneGraphElement&> (theAssembly));
}

bool ModelData_Model::CombinedElementVisitor::VisitEnter (const ModelData_Instance& theInstance)
{
    return VisitEnter (static_cast<const ModelData_SceneGraphElement&> (theInstance));
}

void ModelData_Model::CombinedElementVisitor::VisitLeave (const ModelData_Instance& theInstance)
{
    VisitLeave (static_cast<const ModelData_SceneGraphElement&> (theInstance));
}

// Does nothing by default, so a derived visitor may handle entering alone.
void ModelData_Model::CombinedElementVisitor::VisitLeave (const ModelData_SceneGraphElement&) {}

ModelData_Model::LayerVisitor::~LayerVisitor() {}

// Iterators ----------------------------------------------------------------

namespace {

// The handle takes the new object at once; the returned raw pointer is only for filling it and
// must not outlive the handle.
internal::ModelData_IteratorImpl* ModelData_Model_NewIterator (internal::Base_Handle& theHandle)
{
    internal::ModelData_IteratorImpl* anImpl = new internal::ModelData_IteratorImpl();
    theHandle.Reset (anImpl);
    return anImpl;
}

} // namespace

// Lists the roots only, not their descendants; a caller goes deeper by making an iterator from an
// element.
ModelData_Model::ElementIterator::ElementIterator (const ModelData_Model& theModel)
{
    internal::ModelData_IteratorImpl* anImpl = ModelData_Model_NewIterator (myImpl);
    const internal::ModelData_ModelImpl::RootList& aRoots = theModel.Impl()->Roots();
    for (const ModelData_SceneGraphElement& aRoot : aRoots) {
        anImpl->Append (aRoot);
    }
    // Runs as a second pass, so every root is in the iterator before the first provider is
    // flushed. Null roots are passed to Append above but must be skipped here, since Impl() is
    // dereferenced.
    for (const ModelData_SceneGraphElement& aRoot : aRoots) {
        if (!aRoot.IsNull()) {
            aRoot.Impl()->FlushProvider (false);
        }
    }
}

// Lists the direct children: the instances of an assembly, or the one element an instance refers
// to. A null element or one of another type, such as a part, gives an empty iterator.
ModelData_Model::ElementIterator::ElementIterator (const ModelData_SceneGraphElement& theElement)
{
    internal::ModelData_IteratorImpl* anImpl = ModelData_Model_NewIterator (myImpl);
    if (theElement.IsNull()) {
        return;
    }
    // Must come before the children are read, so that the lists below are taken in the state the
    // flush leaves.
    theElement.Impl()->FlushProvider (false);
    const int aType = theElement.TypeId();
    if (aType == ModelData_Assembly::GetTypeId()) {
        // The static cast is unchecked and relies on the type id comparison just made.
        const auto& anInstances = static_cast<const ModelData_Assembly&> (theElement).Impl()->Instances();
        for (const ModelData_Instance& anInstance : anInstances) {
            anImpl->Append (anInstance);
        }
    } else if (aType == ModelData_Instance::GetTypeId()) {
        anImpl->Append (static_cast<const ModelData_Instance&> (theElement).Impl()->Reference());
    }
}

// The layer fills the iterator itself; a null layer leaves it empty.
ModelData_Model::ElementIterator::ElementIterator (const ModelData_Layer& theLayer)
{
    internal::ModelData_IteratorImpl* anImpl = ModelData_Model_NewIterator (myImpl);
    if (!theLayer.IsNull()) {
        theLayer.Impl()->AppendElements (*anImpl);
    }
}

bool ModelData_Model::ElementIterator::HasNext() const
{
    return static_cast<const internal::ModelData_IteratorImpl*> (myImpl.get())->HasNext();
}

const ModelData_SceneGraphElement& ModelData_Model::ElementIterator::Next()
{
    // The type argument must match what the constructors appended: scene graph elements here,
    // layers in LayerIterator.
    return static_cast<internal::ModelData_IteratorImpl*> (myImpl.get())->Next<ModelData_SceneGraphElement>();
}

ModelData_Model::LayerIterator::LayerIterator (const ModelData_Model& theModel)
{
    internal::ModelData_IteratorImpl* anImpl = ModelData_Model_NewIterator (myImpl);
    for (const ModelData_Layer& aLayer : theModel.Impl()->Layers()) {
        anImpl->Append (aLayer);
    }
}

bool ModelData_Model::LayerIterator::HasNext() const
{
    return static_cast<const internal::ModelData_IteratorImpl*> (myImpl.get())->HasNext();
}

const ModelData_Layer& ModelData_Model::LayerIterator::Next()
{
    return static_cast<internal::ModelData_IteratorImpl*> (myImpl.get())->Next<ModelData_Layer>();
}

// The document -------------------------------------------------------------

ModelData_Model::ModelData_Model (const Base_UTF16String& theName)
    : myImpl (new internal::ModelData_ModelImpl())
{
    // A new document gets its name through the implementation, the same way SetName does later.
    Impl()->SetName (theName);
}

// Takes the implementation as given. The other methods dereference it without a test, so it must
// not be null.
ModelData_Model::ModelData_Model (internal::ModelData_ModelImpl* theImpl)
    : myImpl (theImpl)
{
}

// Const on the document does not carry over to the implementation: a const document still yields a
// writable pointer. The unchecked cast holds because each constructor stores a
// ModelData_ModelImpl.
internal::ModelData_ModelImpl* ModelData_Model::Impl() const
{
    return static_cast<internal::ModelData_ModelImpl*> (myImpl.get());
}

const Base_UTF16String& ModelData_Model::Name() const
{
    return Impl()->Name();
}

void ModelData_Model::SetName (const Base_UTF16String& theName)
{
    Impl()->SetName (theName);
}

size_t ModelData_Model::NumberOfRoots() const
{
    return Impl()->Roots().size();
}

bool ModelData_Model::IsEmpty() const
{
    return Impl()->Roots().empty();
}

const ModelData_SceneGraphElement& ModelData_Model::AddRoot (const ModelData_SceneGraphElement& theElement)
{
    // The reference comes from the implementation, so callers should not keep it across a Clear()
    // or a replacing Open().
    return Impl()->AddRoot (theElement);
}

void ModelData_Model::AddLayer (const ModelData_Layer& theLayer)
{
    Impl()->AddLayer (theLayer);
}

// Reads only the roots of the other document; its name, layers and appearance repository are not
// consulted here.
void ModelData_Model::Merge (const ModelData_Model& theOther, const velto::Base_ProgressStatus& theProgress)
{
    // Taken first: merging a document into itself appends each root once.
    const internal::ModelData_ModelImpl::RootList aRoots = theOther.Impl()->Roots();
    Base_ProgressScope aScope (theProgress, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aRoots.size()));
    for (size_t i = 0; i < aRoots.size(); ++i) {
        AddRoot (aRoots[i]);
        // Progress moves in steps of 5, one for each five roots, instead of once per root. With 10
        // roots, steps are opened at indices 0 and 5 and together cover the range of 10.
        if (i % 5 == 0) {
            Base_ProgressScope aStep (aScope, 5.f);
        }
    }
}

void ModelData_Model::Clear()
{
    // A copy is needed: Name() returns a reference into the implementation that the next line lets
    // go.
    const Base_UTF16String aName = Name();
    // A fresh implementation drops roots, layers and appearances together. It is set on this
    // handle only, so another document object sharing the old implementation keeps the old
    // contents.
    myImpl.Reset (new internal::ModelData_ModelImpl());
    Impl()->SetName (aName);
}

void ModelData_Model::Accept (ElementVisitor& theVisitor) const
{
    Impl()->Accept (theVisitor);
}

void ModelData_Model::Accept (LayerVisitor& theVisitor) const
{
    // Iterates over a copy of the list, so a visitor may add layers to the document without
    // disturbing the loop; layers added meanwhile are not visited.
    const internal::ModelData_ModelImpl::LayerList aLayers = Impl()->Layers();
    for (const ModelData_Layer& aLayer : aLayers) {
        theVisitor (aLayer);
    }
}


// Returns false and leaves this document as it was when reading fails or throws. On success the
// file either replaces the contents or, with theAppend, is added to them.
bool ModelData_Model::Open (const Base_UTF16String& thePath, bool theAppend, const velto::Base_ProgressStatus& theProgress)
{
    // Holds the C locale until the function returns, so that number parsing expects a decimal
    // point whatever the user's locale is.
    Standard_CLocaleSentry aLocale;
    VELTO_LOG_TRACE ("Starting reading model");
    const auto aStart = std::chrono::steady_clock::now();

    // The file is always read into a document of its own, so that a file
    // that fails half-way leaves nothing behind in this one.
    ModelData_Model aRead;
    bool isRead = false;
    try {
        isRead = internal::ModelData_NativeIO::Read (thePath, aRead, theProgress);
    } catch (...) {
        // An exception of any type ends here: it is logged with the path and becomes a plain false
        // for the caller.
        internal::ModelData_FailureReport::LogCurrent (Base_UTF16String ("Cannot read ") + thePath);
        isRead = false;
    }

    const std::chrono::duration<double> anElapsed = std::chrono::steady_clock::now() - aStart;
    VELTO_LOG_TRACE ("Finished reading file. Elapsed time: " << anElapsed.count() << " s");
    if (!isRead) {
        return false;
    }

    if (!theAppend) {
        // Swapping the handle replaces everything in one step, the name included. aRead goes away
        // on return, and its implementation lives on through this handle.
        myImpl = aRead.myImpl;
        return true;
    }
    // In append mode the current implementation stays, so other handles to it see the additions
    // too.
    internal::ModelData_ModelImpl* aTarget = Impl();
    internal::ModelData_ModelImpl* aSource = aRead.Impl();
    for (const ModelData_SceneGraphElement& aRoot : aSource->Roots()) {
        aTarget->AddRoot (aRoot);
    }
    for (const ModelData_Layer& aLayer : aSource->Layers()) {
        aTarget->AddLayer (aLayer);
    }
    // Later readers into this document then share the file's appearances.
    for (const ModelData_Appearance& anAppearance : aSource->AppearanceRepository().AppearanceSet()) {
        aTarget->AppearanceRepository().Insert (anAppearance);
    }
    // Appending also renames: the document takes the file's name and loses its previous one.
    aTarget->SetName (aSource->Name());
    return true;
}

// Returns true only when the file was closed successfully and nobody canceled. An unknown format
// or a path that cannot be opened gives false before any writing starts.
bool ModelData_Model::Save (const Base_UTF16String& thePath,
                            const ModelData_WriterParameters& theParameters,
                            const velto::Base_ProgressStatus& theProgress) const
{
    // Same reason as in Open: written numbers must not pick up a decimal comma from the user's
    // locale.
    Standard_CLocaleSentry aLocale;
    const FileFormatType aFormat = theParameters.FileFormat();
    // Relies on XML being the lowest and Bundle the highest format value; a new format has to fall
    // between them or move the bound.
    if (aFormat < XML || aFormat > Bundle) {
        return false;
    }
    const std::unique_ptr<internal::ModelData_ModelFormatter> aFormatter = internal::ModelData_NativeIO::CreateFormatter (aFormat);
    if (aFormatter) {
        // Set before OpenFile, so the formatter knows the progress status from the start. It keeps
        // only an address, and theProgress outlives the formatter, which is local to this call.
        aFormatter->SetStatus (&theProgress);
    }
    // Covers both a format for which no formatter was created and a file that could not be opened;
    // the order of the tests avoids a call on null.
    if (!aFormatter || !aFormatter->OpenFile (thePath)) {
        return false;
    }
    // Declared outside the block because they are judged after the progress scope has ended.
    bool isClosed    = false;
    int  aWriteErrno = 0;
    {
        Base_ProgressScope aScope (theProgress, -1.f);
        VELTO_LOG_TRACE ("Starting writing model");
        const auto aStart = std::chrono::steady_clock::now();
        {
            Base_ProgressScope aWriteScope (aScope, aFormat == XML ? 80.f : 100.f);
            internal::ModelData_FileModel().Write (*this, *aFormatter, theParameters, theProgress);
        }
        // Closing settles whether the file is complete, so its result decides the return value.
        isClosed    = aFormatter->CloseFile();
        // Must directly follow CloseFile: the timing and logging below may call functions that
        // overwrite errno, and the error message would then give the wrong cause.
        aWriteErrno = errno;
        const std::chrono::duration<double> anElapsed = std::chrono::steady_clock::now() - aStart;
        VELTO_LOG_TRACE ("Finished writing file. Elapsed time: " << anElapsed.count() << " s");
    }
    // Tested before the general failure, so a cancel does not end in an error message.
    if (!isClosed && theProgress.WasCanceled()) {
        // Stopped on the way (Ctrl+C): no file, and nothing failed.
        return false;
    }
    if (!isClosed) {
        // A file that could not be completed must not be reported as saved,
        // nor be left to pass for one. A bundle keeps what it could write:
        // it fails for contents left out as well (a texture too large).
        boost::system::error_code     anError;
        const boost::filesystem::path aPath = internal::Base_BoostHelper::ToBoostPath (thePath);
        // Only a regular file is removed, so a path naming a directory or device is left alone.
        // The overloads taking an error code do not throw, so a failed check or removal still ends
        // in a plain false.
        if (aFormat != Bundle && boost::filesystem::is_regular_file (aPath, anError)) {
            VELTO_LOG_ERROR ("Cannot complete " << thePath << " (" << internal::Base_TemporaryFile::WriteFailure (aWriteErrno, aPath.string())
                                                << "); what was written is removed");
            boost::filesystem::remove (aPath, anError);
        } else {
            VELTO_LOG_ERROR ("Cannot complete " << thePath);
        }
        return false;
    }
    // A cancel that came too late to stop the closing is still reported as false, although the
    // file was completed.
    return !theProgress.WasCanceled();
}

// Shorthand that leaves every writer parameter except the format at its default.
bool ModelData_Model::Save (const Base_UTF16String& thePath,
                            FileFormatType theFormat,
                            const velto::Base_ProgressStatus& theProgress) const
{
    ModelData_WriterParameters aParameters;
    aParameters.FileFormat() = theFormat;
    return Save (thePath, aParameters, theProgress);
}

} // namespace velto
