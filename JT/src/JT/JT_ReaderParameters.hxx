#ifndef _JT_ReaderParameters_HeaderFile
#define _JT_ReaderParameters_HeaderFile

#include <Base_ReaderParameters.hxx>

#include <memory>

namespace velto {

namespace internal {

//! The JT reader's options behind JT_ReaderParameters. The three switches
//! are read from the process settings whenever an object is made.
class VELTO_EXPORT JT_ReaderParametersImpl : public Base_ReaderParametersImpl
{
public:
    JT_ReaderParametersImpl();

    int  myLayerConversionMode;
    bool myDelayedParsing;      //!< "VELTO_JT_READ_DELAYED_PARSING", default true
    bool myComputeBoundingBox;  //!< "VELTO_JT_READ_COMPUTE_BOUNDING_BOX", default false
    bool myDiscardDataSegments; //!< "VELTO_JT_READ_DISCARD_DATA_SEGMENTS", default true
};

} // namespace internal

//! Options of the JT reader. Copies share one set of options.
class VELTO_EXPORT JT_ReaderParameters : public Base_ReaderParameters
{
public:
    //! What becomes of the layer properties of the nodes.
    enum LayerConversionModeType
    {
        NoLayerConversion = 0, //!< none: the properties stay in the tables
        LayerFilters      = 1, //!< each layer filter becomes a layer
        ReferenceSets     = 2  //!< each reference set becomes a layer
    };

    JT_ReaderParameters();

    //! Any value but 1 and 2 converts no layers.
    int  LayerConversionMode() const;
    int& LayerConversionMode();

    const internal::JT_ReaderParametersImpl& JTImpl() const;
    internal::JT_ReaderParametersImpl&       JTImpl();
};

} // namespace velto

#endif
