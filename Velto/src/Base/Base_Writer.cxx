#include <Base_Writer.hxx>

#include <Base_Logger.hxx>
#include <Base_Writer_Private.hxx>
#include <stream_suppressor.hxx>

#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_SceneGraphElement.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <Standard_Failure.hxx>

#include <ctime>
#include <iostream>

namespace velto {

namespace Base_WriterTools {

inline uint64_t Now()
{
    timespec aTime;
    clock_gettime (CLOCK_REALTIME, &aTime);
    return static_cast<uint64_t> (aTime.tv_sec) * 1000000000ULL + static_cast<uint64_t> (aTime.tv_nsec);
}

inline double Seconds (uint64_t theNanoseconds)
{
    return static_cast<double> (theNanoseconds) * 1e-9;
}

} // namespace Base_WriterTools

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
    const uint64_t                                   aStart = Base_WriterTools::Now();
    const internal::ModelData_SceneGraphElementAnyFilter aFilter;
    bool                                             aResult = false;
    if (myPrivate) {
        try {
            aResult = myPrivate->Transfer (theModel, aFilter);
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_TRACE ("Exception caught during converting model: " << aFailure.GetMessageString());
            aResult = false;
        }
    }
    const uint64_t aTime = Base_WriterTools::Now() - aStart;
    if (anInfo) {
        anInfo->myTransferTime = aTime;
    }
    VELTO_LOG_TRACE ("Finished converting model. Elapsed time: " << Base_WriterTools::Seconds (aTime) << " s");
    return aResult;
}

bool Base_Writer::Transfer (const TopoDS_Shape& theShape)
{
    ModelData_Model aModel ((Base_UTF16String()));
    internal::ModelAlgo_SceneGraphConverter::AddShape (theShape, aModel, true);
    return Transfer (aModel);
}

bool Base_Writer::WriteFile (const Base_UTF16String& thePath)
{
    VELTO_LOG_TRACE ("Starting writing file " << thePath);
    uint64_t aTime   = 0;
    bool     aResult = false;
    {
        internal::stream_suppressor aSilence (std::cout);
        const uint64_t              aStart = Base_WriterTools::Now();
        aResult                            = myPrivate ? myPrivate->WriteFile (thePath) : false;
        aTime                              = Base_WriterTools::Now() - aStart;
        if (myPrivate && myPrivate->RWInfo()) {
            myPrivate->RWInfo()->myReadWriteTime = aTime;
        }
    }
    VELTO_LOG_TRACE ("Finished writing file " << thePath << ". Elapsed time: " << Base_WriterTools::Seconds (aTime) << " s");
    return aResult;
}

bool Base_Writer::WriteFile (std::ostream& theStream)
{
    const void* anAddress = static_cast<const void*> (&theStream);
    VELTO_LOG_TRACE ("Starting writing file stream " << anAddress);
    uint64_t aTime   = 0;
    bool     aResult = false;
    {
        internal::stream_suppressor aSilence (std::cout);
        const uint64_t              aStart = Base_WriterTools::Now();
        aResult                            = myPrivate ? myPrivate->WriteFile (theStream) : false;
        aTime                              = Base_WriterTools::Now() - aStart;
        if (myPrivate && myPrivate->RWInfo()) {
            myPrivate->RWInfo()->myReadWriteTime = aTime;
        }
    }
    VELTO_LOG_TRACE ("Finished writing file stream " << anAddress << ". Elapsed time: " << Base_WriterTools::Seconds (aTime)
                                                     << " s");
    return aResult;
}

} // namespace velto
