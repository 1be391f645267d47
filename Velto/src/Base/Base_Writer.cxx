#include <Base_Writer.hxx>

#include <Base_Logger.hxx>
#include <Base_Writer_Private.hxx>
#include <stream_suppressor.hxx>

#include <ModelAlgo_RigidPlacementConverter.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <Standard_Failure.hxx>

#include <iostream>

namespace velto {

Base_Writer::Base_Writer (internal::Base_Writer_Private* thePrivate)
    : myPrivate (thePrivate)
{}

Base_Writer::~Base_Writer()
{}

Base_ProgressStatus& Base_Writer::ProgressStatus() const
{
    return myPrivate->ProgressStatus();
}

bool Base_Writer::Transfer (const ModelData_Model& theModel)
{
    internal::stream_suppressor aSilence (std::cout);
    const std::shared_ptr<internal::Base_RWInfo> anInfo =
        myPrivate ? myPrivate->NewRWInfo() : std::shared_ptr<internal::Base_RWInfo>();
    VELTO_LOG_TRACE ("Starting converting model");
    const uint64_t                                   aStart = internal::Base_RWInfo::Now();
    const internal::ModelData_SceneGraphElementAnyFilter aFilter;
    bool                                             aResult = false;
    if (myPrivate) {
        try {
            if (myPrivate->NeedsRigidPlacements()) {
                const internal::ModelAlgo_RigidPlacementConverter aRigid (theModel);
                aResult = myPrivate->Transfer (aRigid.Result(), aFilter);
            } else {
                aResult = myPrivate->Transfer (theModel, aFilter);
            }
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_TRACE ("Exception caught during converting model: " << aFailure.GetMessageString());
            aResult = false;
        } catch (...) {
            // A mesh or a conversion on demand broken off by the writer's
            // cancellation throws, so that its representation keeps nothing
            // of it: for the writer's caller that is a cancelled transfer.
            if (!myPrivate->ProgressStatus().WasCanceled()) {
                throw;
            }
            aResult = false;
        }
    }
    const uint64_t aTime = internal::Base_RWInfo::Now() - aStart;
    if (anInfo) {
        anInfo->myTransferTime = aTime;
    }
    VELTO_LOG_TRACE ("Finished converting model. Elapsed time: " << internal::Base_RWInfo::Seconds (aTime) << " s");
    return aResult;
}

bool Base_Writer::Transfer (const TopoDS_Shape& theShape)
{
    ModelData_Model aModel ((Base_UTF16String()));
    internal::ModelAlgo_SceneGraphConverter::AddShape (theShape, aModel, true);
    return Transfer (aModel);
}

namespace Base_WriterTools {

//! Times the private write and records it; returns the elapsed nanoseconds.
template <typename Call>
uint64_t TimedWrite (internal::Base_Writer_Private* thePrivate, bool& theResult, Call theCall)
{
    internal::stream_suppressor aSilence (std::cout);
    const uint64_t              aStart = internal::Base_RWInfo::Now();
    theResult                          = thePrivate ? theCall() : false;
    const uint64_t              aTime  = internal::Base_RWInfo::Now() - aStart;
    if (thePrivate && thePrivate->RWInfo()) {
        thePrivate->RWInfo()->myReadWriteTime = aTime;
    }
    return aTime;
}

} // namespace Base_WriterTools

bool Base_Writer::WriteFile (const Base_UTF16String& thePath)
{
    VELTO_LOG_TRACE ("Starting writing file " << thePath);
    bool           aResult = false;
    const uint64_t aTime   = Base_WriterTools::TimedWrite (myPrivate.get(), aResult,
                                                           [this, &thePath]() { return myPrivate->WriteFile (thePath); });
    VELTO_LOG_TRACE ("Finished writing file " << thePath << ". Elapsed time: " << internal::Base_RWInfo::Seconds (aTime) << " s");
    return aResult;
}

bool Base_Writer::WriteFile (std::ostream& theStream)
{
    const void* anAddress = static_cast<const void*> (&theStream);
    VELTO_LOG_TRACE ("Starting writing file stream " << anAddress);
    bool           aResult = false;
    const uint64_t aTime   = Base_WriterTools::TimedWrite (myPrivate.get(), aResult,
                                                           [this, &theStream]() { return myPrivate->WriteFile (theStream); });
    VELTO_LOG_TRACE ("Finished writing file stream " << anAddress << ". Elapsed time: " << internal::Base_RWInfo::Seconds (aTime)
                                                     << " s");
    return aResult;
}

} // namespace velto
