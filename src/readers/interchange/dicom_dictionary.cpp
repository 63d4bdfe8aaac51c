// The DICOM data dictionary built into the program: the keyword and the value representation
// of every tag, made by scripts/make-dicom-dictionary from libdcmtk17's dicom.dic. Generated:
// do not edit; scripts/make-dicom-dictionary --check fails when this file differs from what
// it makes.
#include "readers/interchange/dicom_dictionary.h"

#include <algorithm>
#include <array>
#include <cstddef>

namespace trelvo {
namespace {

// The keywords, one after the other.
// clang-format off
constexpr char kNames[] =
    "CommandGroupLength" "RETIRED_CommandLengthToEnd" "AffectedSOPClassUID" "RequestedSOPClassUID"
    "RETIRED_CommandRecognitionCode" "CommandField" "MessageID" "MessageIDBeingRespondedTo"
    "RETIRED_Initiator" "RETIRED_Receiver" "RETIRED_FindLocation" "MoveDestination" "Priority"
    "CommandDataSetType" "RETIRED_NumberOfMatches" "RETIRED_ResponseSequenceNumber" "Status"
    "OffendingElement" "ErrorComment" "ErrorID" "AffectedSOPInstanceUID" "RequestedSOPInstanceUID"
    "EventTypeID" "AttributeIdentifierList" "ActionTypeID" "NumberOfRemainingSuboperations"
    "NumberOfCompletedSuboperations" "NumberOfFailedSuboperations" "NumberOfWarningSuboperations"
    "MoveOriginatorApplicationEntityTitle" "MoveOriginatorMessageID" "RETIRED_DialogReceiver"
    "RETIRED_TerminalType" "RETIRED_MessageSetID" "RETIRED_EndMessageID" "RETIRED_DisplayFormat"
    "RETIRED_PagePositionID" "RETIRED_TextFormatID" "RETIRED_NormalReverse" "RETIRED_AddGrayScale"
    "RETIRED_Borders" "RETIRED_Copies" "RETIRED_CommandMagnificationType" "RETIRED_Erase"
    "RETIRED_Print" "RETIRED_Overlays" "IllegalGroupLength" "FileMetaInformationGroupLength"
    "FileMetaInformationVersion" "MediaStorageSOPClassUID" "MediaStorageSOPInstanceUID"
    "TransferSyntaxUID" "ImplementationClassUID" "ImplementationVersionName"
    "SourceApplicationEntityTitle" "SendingApplicationEntityTitle" "ReceivingApplicationEntityTitle"
    "SourcePresentationAddress" "SendingPresentationAddress" "ReceivingPresentationAddress"
    "RTVMetaInformationVersion" "RTVCommunicationSOPClassUID" "RTVCommunicationSOPInstanceUID"
    "RTVSourceIdentifier" "RTVFlowIdentifier" "RTVFlowRTPSamplingRate" "RTVFlowActualFrameDuration"
    "PrivateInformationCreatorUID" "PrivateInformation" "FileSetID" "FileSetDescriptorFileID"
    "SpecificCharacterSetOfFileSetDescriptorFile"
    "OffsetOfTheFirstDirectoryRecordOfTheRootDirectoryEntity"
    "OffsetOfTheLastDirectoryRecordOfTheRootDirectoryEntity" "FileSetConsistencyFlag"
    "DirectoryRecordSequence" "OffsetOfTheNextDirectoryRecord" "RecordInUseFlag"
    "OffsetOfReferencedLowerLevelDirectoryEntity" "DirectoryRecordType" "PrivateRecordUID"
    "ReferencedFileID" "RETIRED_MRDRDirectoryRecordOffset" "ReferencedSOPClassUIDInFile"
    "ReferencedSOPInstanceUIDInFile" "ReferencedTransferSyntaxUIDInFile"
    "ReferencedRelatedGeneralSOPClassUIDInFile" "RETIRED_NumberOfReferences"
    "CurrentFrameFunctionalGroupsSequence" "RETIRED_LengthToEnd" "SpecificCharacterSet"
    "LanguageCodeSequence" "ImageType" "RETIRED_RecognitionCode" "InstanceCreationDate"
    "InstanceCreationTime" "InstanceCreatorUID" "InstanceCoercionDateTime" "SOPClassUID"
    "AcquisitionUID" "SOPInstanceUID" "PyramidUID" "RelatedGeneralSOPClassUID"
    "OriginalSpecializedSOPClassUID" "StudyDate" "SeriesDate" "AcquisitionDate" "ContentDate"
    "RETIRED_OverlayDate" "RETIRED_CurveDate" "AcquisitionDateTime" "StudyTime" "SeriesTime"
    "AcquisitionTime" "ContentTime" "RETIRED_OverlayTime" "RETIRED_CurveTime" "RETIRED_DataSetType"
    "RETIRED_DataSetSubtype" "RETIRED_NuclearMedicineSeriesType" "AccessionNumber"
    "IssuerOfAccessionNumberSequence" "QueryRetrieveLevel" "QueryRetrieveView" "RetrieveAETitle"
    "StationAETitle" "InstanceAvailability" "FailedSOPInstanceUIDList" "Modality"
    "ModalitiesInStudy" "SOPClassesInStudy" "AnatomicRegionsInStudyCodeSequence" "ConversionType"
    "PresentationIntentType" "Manufacturer" "InstitutionName" "InstitutionAddress"
    "InstitutionCodeSequence" "ReferringPhysicianName" "ReferringPhysicianAddress"
    "ReferringPhysicianTelephoneNumbers" "ReferringPhysicianIdentificationSequence"
    "ConsultingPhysicianName" "ConsultingPhysicianIdentificationSequence" "CodeValue"
    "ExtendedCodeValue" "CodingSchemeDesignator" "CodingSchemeVersion" "CodeMeaning"
    "MappingResource" "ContextGroupVersion" "ContextGroupLocalVersion" "ExtendedCodeMeaning"
    "CodingSchemeResourcesSequence" "CodingSchemeURLType" "ContextGroupExtensionFlag"
    "CodingSchemeUID" "ContextGroupExtensionCreatorUID" "CodingSchemeURL" "ContextIdentifier"
    "CodingSchemeIdentificationSequence" "CodingSchemeRegistry" "CodingSchemeExternalID"
    "CodingSchemeName" "CodingSchemeResponsibleOrganization" "ContextUID" "MappingResourceUID"
    "LongCodeValue" "URNCodeValue" "EquivalentCodeSequence" "MappingResourceName"
    "ContextGroupIdentificationSequence" "MappingResourceIdentificationSequence"
    "TimezoneOffsetFromUTC" "ResponsibleGroupCodeSequence" "EquipmentModality"
    "ManufacturerRelatedModelGroup" "PrivateDataElementCharacteristicsSequence"
    "PrivateGroupReference" "PrivateCreatorReference" "BlockIdentifyingInformationStatus"
    "NonidentifyingPrivateElements" "DeidentificationActionSequence" "IdentifyingPrivateElements"
    "DeidentificationAction" "PrivateDataElement" "PrivateDataElementValueMultiplicity"
    "PrivateDataElementValueRepresentation" "PrivateDataElementNumberOfItems"
    "PrivateDataElementName" "PrivateDataElementKeyword" "PrivateDataElementDescription"
    "PrivateDataElementEncoding" "PrivateDataElementDefinitionSequence" "RETIRED_NetworkID"
    "StationName" "StudyDescription" "ProcedureCodeSequence" "SeriesDescription"
    "SeriesDescriptionCodeSequence" "InstitutionalDepartmentName"
    "InstitutionalDepartmentTypeCodeSequence" "PhysiciansOfRecord"
    "PhysiciansOfRecordIdentificationSequence" "PerformingPhysicianName"
    "PerformingPhysicianIdentificationSequence" "NameOfPhysiciansReadingStudy"
    "PhysiciansReadingStudyIdentificationSequence" "OperatorsName" "OperatorIdentificationSequence"
    "AdmittingDiagnosesDescription" "AdmittingDiagnosesCodeSequence" "PyramidDescription"
    "ManufacturerModelName" "RETIRED_ReferencedResultsSequence" "ReferencedStudySequence"
    "ReferencedPerformedProcedureStepSequence" "ReferencedSeriesSequence"
    "ReferencedPatientSequence" "ReferencedVisitSequence" "RETIRED_ReferencedOverlaySequence"
    "ReferencedStereometricInstanceSequence" "ReferencedWaveformSequence" "ReferencedImageSequence"
    "RETIRED_ReferencedCurveSequence" "ReferencedInstanceSequence"
    "ReferencedRealWorldValueMappingInstanceSequence" "ReferencedSOPClassUID"
    "ReferencedSOPInstanceUID" "DefinitionSourceSequence" "SOPClassesSupported"
    "ReferencedFrameNumber" "SimpleFrameList" "CalculatedFrameList" "TimeRange"
    "FrameExtractionSequence" "MultiFrameSourceSOPInstanceUID" "RetrieveURL" "TransactionUID"
    "WarningReason" "FailureReason" "FailedSOPSequence" "ReferencedSOPSequence"
    "OtherFailuresSequence" "StudiesContainingOtherReferencedInstancesSequence"
    "RelatedSeriesSequence" "RETIRED_LossyImageCompressionRetired" "DerivationDescription"
    "SourceImageSequence" "StageName" "StageNumber" "NumberOfStages" "ViewName" "ViewNumber"
    "NumberOfEventTimers" "NumberOfViewsInStage" "EventElapsedTimes" "EventTimerNames"
    "EventTimerSequence" "EventTimeOffset" "EventCodeSequence" "StartTrim" "StopTrim"
    "RecommendedDisplayFrameRate" "RETIRED_TransducerPosition" "RETIRED_TransducerOrientation"
    "RETIRED_AnatomicStructure" "AnatomicRegionSequence" "AnatomicRegionModifierSequence"
    "PrimaryAnatomicStructureSequence" "RETIRED_AnatomicStructureSpaceOrRegionSequence"
    "PrimaryAnatomicStructureModifierSequence" "RETIRED_TransducerPositionSequence"
    "RETIRED_TransducerPositionModifierSequence" "RETIRED_TransducerOrientationSequence"
    "RETIRED_TransducerOrientationModifierSequence"
    "RETIRED_AnatomicStructureSpaceOrRegionCodeSequenceTrial"
    "RETIRED_AnatomicPortalOfEntranceCodeSequenceTrial"
    "RETIRED_AnatomicApproachDirectionCodeSequenceTrial"
    "RETIRED_AnatomicPerspectiveDescriptionTrial" "RETIRED_AnatomicPerspectiveCodeSequenceTrial"
    "RETIRED_AnatomicLocationOfExaminingInstrumentDescriptionTrial"
    "RETIRED_AnatomicLocationOfExaminingInstrumentCodeSequenceTrial"
    "RETIRED_AnatomicStructureSpaceOrRegionModifierCodeSequenceTrial"
    "RETIRED_OnAxisBackgroundAnatomicStructureCodeSequenceTrial" "AlternateRepresentationSequence"
    "AvailableTransferSyntaxUID" "IrradiationEventUID" "SourceIrradiationEventSequence"
    "RadiopharmaceuticalAdministrationEventUID" "RETIRED_IdentifyingComments" "FrameType"
    "ReferencedImageEvidenceSequence" "ReferencedRawDataSequence" "CreatorVersionUID"
    "DerivationImageSequence" "SourceImageEvidenceSequence" "PixelPresentation"
    "VolumetricProperties" "VolumeBasedCalculationTechnique" "ComplexImageComponent"
    "AcquisitionContrast" "DerivationCodeSequence" "ReferencedPresentationStateSequence"
    "ReferencedOtherPlaneSequence" "FrameDisplaySequence" "RecommendedDisplayFrameRateInFloat"
    "SkipFrameRangeFlag" "PatientName" "PatientID" "IssuerOfPatientID" "TypeOfPatientID"
    "IssuerOfPatientIDQualifiersSequence" "SourcePatientGroupIdentificationSequence"
    "GroupOfPatientsIdentificationSequence" "SubjectRelativePositionInImage" "PatientBirthDate"
    "PatientBirthTime" "PatientBirthDateInAlternativeCalendar"
    "PatientDeathDateInAlternativeCalendar" "PatientAlternativeCalendar" "PatientSex"
    "PatientInsurancePlanCodeSequence" "PatientPrimaryLanguageCodeSequence"
    "PatientPrimaryLanguageModifierCodeSequence" "QualityControlSubject"
    "QualityControlSubjectTypeCodeSequence" "StrainDescription" "StrainNomenclature"
    "StrainStockNumber" "StrainSourceRegistryCodeSequence" "StrainStockSequence" "StrainSource"
    "StrainAdditionalInformation" "StrainCodeSequence" "GeneticModificationsSequence"
    "GeneticModificationsDescription" "GeneticModificationsNomenclature"
    "GeneticModificationsCodeSequence" "RETIRED_OtherPatientIDs" "OtherPatientNames"
    "OtherPatientIDsSequence" "PatientBirthName" "PatientAge" "PatientSize"
    "PatientSizeCodeSequence" "PatientBodyMassIndex" "MeasuredAPDimension"
    "MeasuredLateralDimension" "PatientWeight" "PatientAddress"
    "RETIRED_InsurancePlanIdentification" "PatientMotherBirthName" "MilitaryRank" "BranchOfService"
    "RETIRED_MedicalRecordLocator" "ReferencedPatientPhotoSequence" "MedicalAlerts" "Allergies"
    "CountryOfResidence" "RegionOfResidence" "PatientTelephoneNumbers" "PatientTelecomInformation"
    "EthnicGroup" "Occupation" "SmokingStatus" "AdditionalPatientHistory" "PregnancyStatus"
    "LastMenstrualDate" "PatientReligiousPreference" "PatientSpeciesDescription"
    "PatientSpeciesCodeSequence" "PatientSexNeutered" "AnatomicalOrientationType"
    "PatientBreedDescription" "PatientBreedCodeSequence" "BreedRegistrationSequence"
    "BreedRegistrationNumber" "BreedRegistryCodeSequence" "ResponsiblePerson"
    "ResponsiblePersonRole" "ResponsibleOrganization" "PatientComments" "ExaminedBodyThickness"
    "ClinicalTrialSponsorName" "ClinicalTrialProtocolID" "ClinicalTrialProtocolName"
    "ClinicalTrialSiteID" "ClinicalTrialSiteName" "ClinicalTrialSubjectID"
    "ClinicalTrialSubjectReadingID" "ClinicalTrialTimePointID" "ClinicalTrialTimePointDescription"
    "LongitudinalTemporalOffsetFromEvent" "LongitudinalTemporalEventType"
    "ClinicalTrialCoordinatingCenterName" "PatientIdentityRemoved" "DeidentificationMethod"
    "DeidentificationMethodCodeSequence" "ClinicalTrialSeriesID" "ClinicalTrialSeriesDescription"
    "ClinicalTrialProtocolEthicsCommitteeName" "ClinicalTrialProtocolEthicsCommitteeApprovalNumber"
    "ConsentForClinicalTrialUseSequence" "DistributionType" "ConsentForDistributionFlag"
    "EthicsCommitteeApprovalEffectivenessStartDate" "EthicsCommitteeApprovalEffectivenessEndDate"
    "RETIRED_CADFileFormat" "RETIRED_ComponentReferenceSystem" "ComponentManufacturingProcedure"
    "ComponentManufacturer" "MaterialThickness" "MaterialPipeDiameter" "MaterialIsolationDiameter"
    "MaterialGrade" "MaterialPropertiesDescription" "RETIRED_MaterialPropertiesFileFormatRetired"
    "MaterialNotes" "ComponentShape" "CurvatureType" "OuterDiameter" "InnerDiameter"
    "ComponentWelderIDs" "SecondaryApprovalStatus" "SecondaryReviewDate" "SecondaryReviewTime"
    "SecondaryReviewerName" "RepairID" "MultipleComponentApprovalSequence" "OtherApprovalStatus"
    "OtherSecondaryApprovalStatus" "ActualEnvironmentalConditions" "ExpiryDate"
    "EnvironmentalConditions" "EvaluatorSequence" "EvaluatorNumber" "EvaluatorName"
    "EvaluationAttempt" "IndicationSequence" "IndicationNumber" "IndicationLabel"
    "IndicationDescription" "IndicationType" "IndicationDisposition" "IndicationROISequence"
    "IndicationPhysicalPropertySequence" "PropertyLabel" "CoordinateSystemNumberOfAxes"
    "CoordinateSystemAxesSequence" "CoordinateSystemAxisDescription"
    "CoordinateSystemDataSetMapping" "CoordinateSystemAxisNumber" "CoordinateSystemAxisType"
    "CoordinateSystemAxisUnits" "CoordinateSystemAxisValues" "CoordinateSystemTransformSequence"
    "TransformDescription" "TransformNumberOfAxes" "TransformOrderOfAxes" "TransformedAxisUnits"
    "CoordinateSystemTransformRotationAndScaleMatrix" "CoordinateSystemTransformTranslationMatrix"
    "InternalDetectorFrameTime" "NumberOfFramesIntegrated" "DetectorTemperatureSequence"
    "SensorName" "HorizontalOffsetOfSensor" "VerticalOffsetOfSensor" "SensorTemperature"
    "DarkCurrentSequence" "DarkCurrentCounts" "GainCorrectionReferenceSequence" "AirCounts"
    "KVUsedInGainCalibration" "MAUsedInGainCalibration" "NumberOfFramesUsedForIntegration"
    "FilterMaterialUsedInGainCalibration" "FilterThicknessUsedInGainCalibration"
    "DateOfGainCalibration" "TimeOfGainCalibration" "BadPixelImage" "CalibrationNotes"
    "LinearityCorrectionTechnique" "BeamHardeningCorrectionTechnique" "PulserEquipmentSequence"
    "PulserType" "PulserNotes" "ReceiverEquipmentSequence" "AmplifierType" "ReceiverNotes"
    "PreAmplifierEquipmentSequence" "PreAmplifierNotes" "TransmitTransducerSequence"
    "ReceiveTransducerSequence" "NumberOfElements" "ElementShape" "ElementDimensionA"
    "ElementDimensionB" "ElementPitchA" "MeasuredBeamDimensionA" "MeasuredBeamDimensionB"
    "LocationOfMeasuredBeamDiameter" "NominalFrequency" "MeasuredCenterFrequency"
    "MeasuredBandwidth" "ElementPitchB" "PulserSettingsSequence" "PulseWidth" "ExcitationFrequency"
    "ModulationType" "Damping" "ReceiverSettingsSequence" "AcquiredSoundpathLength"
    "AcquisitionCompressionType" "AcquisitionSampleSize" "RectifierSmoothing" "DACSequence"
    "DACType" "DACGainPoints" "DACTimePoints" "DACAmplitude" "PreAmplifierSettingsSequence"
    "TransmitTransducerSettingsSequence" "ReceiveTransducerSettingsSequence" "IncidentAngle"
    "CouplingTechnique" "CouplingMedium" "CouplingVelocity" "ProbeCenterLocationX"
    "ProbeCenterLocationZ" "SoundPathLength" "DelayLawIdentifier" "GateSettingsSequence"
    "GateThreshold" "VelocityOfSound" "CalibrationSettingsSequence" "CalibrationProcedure"
    "ProcedureVersion" "ProcedureCreationDate" "ProcedureExpirationDate" "ProcedureLastModifiedDate"
    "CalibrationTime" "CalibrationDate" "ProbeDriveEquipmentSequence" "DriveType" "ProbeDriveNotes"
    "DriveProbeSequence" "ProbeInductance" "ProbeResistance" "ReceiveProbeSequence"
    "ProbeDriveSettingsSequence" "BridgeResistors" "ProbeOrientationAngle" "UserSelectedGainY"
    "UserSelectedPhase" "UserSelectedOffsetX" "UserSelectedOffsetY" "ChannelSettingsSequence"
    "ChannelThreshold" "ScannerSettingsSequence" "ScanProcedure" "TranslationRateX"
    "TranslationRateY" "ChannelOverlap" "ImageQualityIndicatorType" "ImageQualityIndicatorMaterial"
    "ImageQualityIndicatorSize" "LINACEnergy" "LINACOutput" "ActiveAperture" "TotalAperture"
    "ApertureElevation" "MainLobeAngle" "MainRoofAngle" "ConnectorType" "WedgeModelNumber"
    "WedgeAngleFloat" "WedgeRoofAngle" "WedgeElement1Position" "WedgeMaterialVelocity"
    "WedgeMaterial" "WedgeOffsetZ" "WedgeOriginOffsetX" "WedgeTimeDelay" "WedgeName"
    "WedgeManufacturerName" "WedgeDescription" "NominalBeamAngle" "WedgeOffsetX" "WedgeOffsetY"
    "WedgeTotalLength" "WedgeInContactLength" "WedgeFrontGap" "WedgeTotalHeight" "WedgeFrontHeight"
    "WedgeRearHeight" "WedgeTotalWidth" "WedgeInContactWidth" "WedgeChamferHeight" "WedgeCurve"
    "RadiusAlongWedge" "WhitePoint" "PrimaryChromaticities" "BatteryLevel" "ExposureTimeInSeconds"
    "FNumber" "OECFRows" "OECFColumns" "OECFColumnNames" "OECFValues" "SpatialFrequencyResponseRows"
    "SpatialFrequencyResponseColumns" "SpatialFrequencyResponseColumnNames"
    "SpatialFrequencyResponseValues" "ColorFilterArrayPatternRows" "ColorFilterArrayPatternColumns"
    "ColorFilterArrayPatternValues" "FlashFiringStatus" "FlashReturnStatus" "FlashMode"
    "FlashFunctionPresent" "FlashRedEyeMode" "ExposureProgram" "SpectralSensitivity"
    "PhotographicSensitivity" "SelfTimerMode" "SensitivityType" "StandardOutputSensitivity"
    "RecommendedExposureIndex" "ISOSpeed" "ISOSpeedLatitudeyyy" "ISOSpeedLatitudezzz" "EXIFVersion"
    "ShutterSpeedValue" "ApertureValue" "BrightnessValue" "ExposureBiasValue" "MaxApertureValue"
    "SubjectDistance" "MeteringMode" "LightSource" "FocalLength" "SubjectArea" "MakerNote"
    "Temperature" "Humidity" "Pressure" "WaterDepth" "Acceleration" "CameraElevationAngle"
    "FlashEnergy" "SubjectLocation" "PhotographicExposureIndex" "SensingMethod" "FileSource"
    "SceneType" "CustomRendered" "ExposureMode" "WhiteBalance" "DigitalZoomRatio"
    "FocalLengthIn35mmFilm" "SceneCaptureType" "GainControl" "Contrast" "Saturation" "Sharpness"
    "DeviceSettingDescription" "SubjectDistanceRange" "CameraOwnerName" "LensSpecification"
    "LensMake" "LensModel" "LensSerialNumber" "InteroperabilityIndex" "InteroperabilityVersion"
    "GPSVersionID" "GPSLatitudeRef" "GPSLatitude" "GPSLongitudeRef" "GPSLongitude" "GPSAltitudeRef"
    "GPSAltitude" "GPSTimeStamp" "GPSSatellites" "GPSStatus" "GPSMeasureMode" "GPSDOP" "GPSSpeedRef"
    "GPSSpeed" "GPSTrackRef" "GPSTrack" "GPSImgDirectionRef" "GPSImgDirection" "GPSMapDatum"
    "GPSDestLatitudeRef" "GPSDestLatitude" "GPSDestLongitudeRef" "GPSDestLongitude"
    "GPSDestBearingRef" "GPSDestBearing" "GPSDestDistanceRef" "GPSDestDistance"
    "GPSProcessingMethod" "GPSAreaInformation" "GPSDateStamp" "GPSDifferential"
    "LightSourcePolarization" "EmitterColorTemperature" "ContactMethod" "ImmersionMedia"
    "OpticalMagnificationFactor" "ContrastBolusAgent" "ContrastBolusAgentSequence"
    "ContrastBolusT1Relaxivity" "ContrastBolusAdministrationRouteSequence" "BodyPartExamined"
    "ScanningSequence" "SequenceVariant" "ScanOptions" "MRAcquisitionType" "SequenceName"
    "AngioFlag" "InterventionDrugInformationSequence" "InterventionDrugStopTime"
    "InterventionDrugDose" "InterventionDrugCodeSequence" "AdditionalDrugSequence"
    "RETIRED_Radionuclide" "Radiopharmaceutical" "RETIRED_EnergyWindowCenterline"
    "RETIRED_EnergyWindowTotalWidth" "InterventionDrugName" "InterventionDrugStartTime"
    "InterventionSequence" "RETIRED_TherapyType" "InterventionStatus" "RETIRED_TherapyDescription"
    "InterventionDescription" "CineRate" "InitialCineRunState" "SliceThickness" "KVP"
    "CountsAccumulated" "AcquisitionTerminationCondition" "EffectiveDuration"
    "AcquisitionStartCondition" "AcquisitionStartConditionData"
    "AcquisitionTerminationConditionData" "RepetitionTime" "EchoTime" "InversionTime"
    "NumberOfAverages" "ImagingFrequency" "ImagedNucleus" "EchoNumbers" "MagneticFieldStrength"
    "SpacingBetweenSlices" "NumberOfPhaseEncodingSteps" "DataCollectionDiameter" "EchoTrainLength"
    "PercentSampling" "PercentPhaseFieldOfView" "PixelBandwidth" "DeviceSerialNumber" "DeviceUID"
    "DeviceID" "PlateID" "GeneratorID" "GridID" "CassetteID" "GantryID" "UniqueDeviceIdentifier"
    "UDISequence" "ManufacturerDeviceClassUID" "SecondaryCaptureDeviceID"
    "RETIRED_HardcopyCreationDeviceID" "DateOfSecondaryCapture" "TimeOfSecondaryCapture"
    "SecondaryCaptureDeviceManufacturer" "RETIRED_HardcopyDeviceManufacturer"
    "SecondaryCaptureDeviceManufacturerModelName" "SecondaryCaptureDeviceSoftwareVersions"
    "RETIRED_HardcopyDeviceSoftwareVersion" "RETIRED_HardcopyDeviceManufacturerModelName"
    "SoftwareVersions" "VideoImageFormatAcquired" "DigitalImageFormatAcquired" "ProtocolName"
    "ContrastBolusRoute" "ContrastBolusVolume" "ContrastBolusStartTime" "ContrastBolusStopTime"
    "ContrastBolusTotalDose" "SyringeCounts" "ContrastFlowRate" "ContrastFlowDuration"
    "ContrastBolusIngredient" "ContrastBolusIngredientConcentration" "SpatialResolution"
    "TriggerTime" "TriggerSourceOrType" "NominalInterval" "FrameTime" "CardiacFramingType"
    "FrameTimeVector" "FrameDelay" "ImageTriggerDelay" "MultiplexGroupTimeOffset"
    "TriggerTimeOffset" "SynchronizationTrigger" "SynchronizationChannel" "TriggerSamplePosition"
    "RadiopharmaceuticalRoute" "RadiopharmaceuticalVolume" "RadiopharmaceuticalStartTime"
    "RadiopharmaceuticalStopTime" "RadionuclideTotalDose" "RadionuclideHalfLife"
    "RadionuclidePositronFraction" "RadiopharmaceuticalSpecificActivity"
    "RadiopharmaceuticalStartDateTime" "RadiopharmaceuticalStopDateTime" "BeatRejectionFlag"
    "LowRRValue" "HighRRValue" "IntervalsAcquired" "IntervalsRejected" "PVCRejection" "SkipBeats"
    "HeartRate" "CardiacNumberOfImages" "TriggerWindow" "ReconstructionDiameter"
    "DistanceSourceToDetector" "DistanceSourceToPatient" "EstimatedRadiographicMagnificationFactor"
    "GantryDetectorTilt" "GantryDetectorSlew" "TableHeight" "TableTraverse" "TableMotion"
    "TableVerticalIncrement" "TableLateralIncrement" "TableLongitudinalIncrement" "TableAngle"
    "TableType" "RotationDirection" "RETIRED_AngularPosition" "RadialPosition" "ScanArc"
    "AngularStep" "CenterOfRotationOffset" "RETIRED_RotationOffset" "FieldOfViewShape"
    "FieldOfViewDimensions" "ExposureTime" "XRayTubeCurrent" "Exposure" "ExposureInuAs"
    "AveragePulseWidth" "RadiationSetting" "RectificationType" "RadiationMode"
    "ImageAndFluoroscopyAreaDoseProduct" "FilterType" "TypeOfFilters" "IntensifierSize"
    "ImagerPixelSpacing" "Grid" "GeneratorPower" "CollimatorGridName" "CollimatorType"
    "FocalDistance" "XFocusCenter" "YFocusCenter" "FocalSpots" "AnodeTargetMaterial"
    "BodyPartThickness" "CompressionForce" "CompressionPressure" "PaddleDescription"
    "CompressionContactArea" "AcquisitionMode" "DoseModeName" "AcquiredSubtractionMaskFlag"
    "FluoroscopyPersistenceFlag" "FluoroscopyLastImageHoldPersistenceFlag"
    "UpperLimitNumberOfPersistentFluoroscopyFrames" "ContrastBolusAutoInjectionTriggerFlag"
    "ContrastBolusInjectionDelay" "XAAcquisitionPhaseDetailsSequence" "XAAcquisitionFrameRate"
    "XAPlaneDetailsSequence" "AcquisitionFieldOfViewLabel" "XRayFilterDetailsSequence"
    "XAAcquisitionDuration" "ReconstructionPipelineType" "ImageFilterDetailsSequence"
    "AppliedMaskSubtractionFlag" "RequestedSeriesDescriptionCodeSequence" "DateOfLastCalibration"
    "TimeOfLastCalibration" "DateTimeOfLastCalibration" "CalibrationDateTime" "ConvolutionKernel"
    "RETIRED_UpperLowerPixelValues" "ActualFrameDuration" "CountRate" "PreferredPlaybackSequencing"
    "ReceiveCoilName" "TransmitCoilName" "PlateType" "PhosphorType" "WaterEquivalentDiameter"
    "WaterEquivalentDiameterCalculationMethodCodeSequence" "ScanVelocity" "WholeBodyTechnique"
    "ScanLength" "AcquisitionMatrix" "InPlanePhaseEncodingDirection" "FlipAngle"
    "VariableFlipAngleFlag" "SAR" "dBdt" "B1rms" "AcquisitionDeviceProcessingDescription"
    "AcquisitionDeviceProcessingCode" "CassetteOrientation" "CassetteSize" "ExposuresOnPlate"
    "RelativeXRayExposure" "ExposureIndex" "TargetExposureIndex" "DeviationIndex" "ColumnAngulation"
    "TomoLayerHeight" "TomoAngle" "TomoTime" "TomoType" "TomoClass"
    "NumberOfTomosynthesisSourceImages" "PositionerMotion" "PositionerType" "PositionerPrimaryAngle"
    "PositionerSecondaryAngle" "PositionerPrimaryAngleIncrement" "PositionerSecondaryAngleIncrement"
    "DetectorPrimaryAngle" "DetectorSecondaryAngle" "ShutterShape" "ShutterLeftVerticalEdge"
    "ShutterRightVerticalEdge" "ShutterUpperHorizontalEdge" "ShutterLowerHorizontalEdge"
    "CenterOfCircularShutter" "RadiusOfCircularShutter" "VerticesOfThePolygonalShutter"
    "ShutterPresentationValue" "ShutterOverlayGroup" "ShutterPresentationColorCIELabValue"
    "OutlineShapeType" "OutlineLeftVerticalEdge" "OutlineRightVerticalEdge"
    "OutlineUpperHorizontalEdge" "OutlineLowerHorizontalEdge" "CenterOfCircularOutline"
    "DiameterOfCircularOutline" "NumberOfPolygonalVertices" "VerticesOfThePolygonalOutline"
    "CollimatorShape" "CollimatorLeftVerticalEdge" "CollimatorRightVerticalEdge"
    "CollimatorUpperHorizontalEdge" "CollimatorLowerHorizontalEdge" "CenterOfCircularCollimator"
    "RadiusOfCircularCollimator" "VerticesOfThePolygonalCollimator" "AcquisitionTimeSynchronized"
    "TimeSource" "TimeDistributionProtocol" "NTPSourceAddress" "PageNumberVector" "FrameLabelVector"
    "FramePrimaryAngleVector" "FrameSecondaryAngleVector" "SliceLocationVector"
    "DisplayWindowLabelVector" "NominalScannedPixelSpacing" "DigitizingDeviceTransportDirection"
    "RotationOfScannedFilm" "BiopsyTargetSequence" "TargetUID" "LocalizingCursorPosition"
    "CalculatedTargetPosition" "TargetLabel" "DisplayedZValue" "IVUSAcquisition" "IVUSPullbackRate"
    "IVUSGatedRate" "IVUSPullbackStartFrameNumber" "IVUSPullbackStopFrameNumber" "LesionNumber"
    "RETIRED_AcquisitionComments" "OutputPower" "TransducerData" "TransducerIdentificationSequence"
    "FocusDepth" "ProcessingFunction" "RETIRED_PostprocessingFunction" "MechanicalIndex"
    "BoneThermalIndex" "CranialThermalIndex" "SoftTissueThermalIndex" "SoftTissueFocusThermalIndex"
    "SoftTissueSurfaceThermalIndex" "RETIRED_DynamicRange" "RETIRED_TotalGain" "DepthOfScanField"
    "PatientPosition" "ViewPosition" "ProjectionEponymousNameCodeSequence"
    "RETIRED_ImageTransformationMatrix" "RETIRED_ImageTranslationVector" "Sensitivity"
    "SequenceOfUltrasoundRegions" "RegionSpatialFormat" "RegionDataType" "RegionFlags"
    "RegionLocationMinX0" "RegionLocationMinY0" "RegionLocationMaxX1" "RegionLocationMaxY1"
    "ReferencePixelX0" "ReferencePixelY0" "PhysicalUnitsXDirection" "PhysicalUnitsYDirection"
    "ReferencePixelPhysicalValueX" "ReferencePixelPhysicalValueY" "PhysicalDeltaX" "PhysicalDeltaY"
    "TransducerFrequency" "TransducerType" "PulseRepetitionFrequency" "DopplerCorrectionAngle"
    "SteeringAngle" "RETIRED_DopplerSampleVolumeXPositionRetired" "DopplerSampleVolumeXPosition"
    "RETIRED_DopplerSampleVolumeYPositionRetired" "DopplerSampleVolumeYPosition"
    "RETIRED_TMLinePositionX0Retired" "TMLinePositionX0" "RETIRED_TMLinePositionY0Retired"
    "TMLinePositionY0" "RETIRED_TMLinePositionX1Retired" "TMLinePositionX1"
    "RETIRED_TMLinePositionY1Retired" "TMLinePositionY1" "PixelComponentOrganization"
    "PixelComponentMask" "PixelComponentRangeStart" "PixelComponentRangeStop"
    "PixelComponentPhysicalUnits" "PixelComponentDataType" "NumberOfTableBreakPoints"
    "TableOfXBreakPoints" "TableOfYBreakPoints" "NumberOfTableEntries" "TableOfPixelValues"
    "TableOfParameterValues" "RWaveTimeVector" "ActiveImageAreaOverlayGroup"
    "DetectorConditionsNominalFlag" "DetectorTemperature" "DetectorType" "DetectorConfiguration"
    "DetectorDescription" "DetectorMode" "DetectorID" "DateOfLastDetectorCalibration"
    "TimeOfLastDetectorCalibration" "ExposuresOnDetectorSinceLastCalibration"
    "ExposuresOnDetectorSinceManufactured" "DetectorTimeSinceLastExposure" "DetectorActiveTime"
    "DetectorActivationOffsetFromExposure" "DetectorBinning" "DetectorElementPhysicalSize"
    "DetectorElementSpacing" "DetectorActiveShape" "DetectorActiveDimensions" "DetectorActiveOrigin"
    "DetectorManufacturerName" "DetectorManufacturerModelName" "FieldOfViewOrigin"
    "FieldOfViewRotation" "FieldOfViewHorizontalFlip" "PixelDataAreaOriginRelativeToFOV"
    "PixelDataAreaRotationAngleRelativeToFOV" "GridAbsorbingMaterial" "GridSpacingMaterial"
    "GridThickness" "GridPitch" "GridAspectRatio" "GridPeriod" "GridFocalDistance" "FilterMaterial"
    "FilterThicknessMinimum" "FilterThicknessMaximum" "FilterBeamPathLengthMinimum"
    "FilterBeamPathLengthMaximum" "ExposureControlMode" "ExposureControlModeDescription"
    "ExposureStatus" "PhototimerSetting" "ExposureTimeInuS" "XRayTubeCurrentInuA"
    "ContentQualification" "PulseSequenceName" "MRImagingModifierSequence" "EchoPulseSequence"
    "InversionRecovery" "FlowCompensation" "MultipleSpinEcho" "MultiPlanarExcitation"
    "PhaseContrast" "TimeOfFlightContrast" "Spoiling" "SteadyStatePulseSequence"
    "EchoPlanarPulseSequence" "TagAngleFirstAxis" "MagnetizationTransfer" "T2Preparation"
    "BloodSignalNulling" "SaturationRecovery" "SpectrallySelectedSuppression"
    "SpectrallySelectedExcitation" "SpatialPresaturation" "Tagging" "OversamplingPhase"
    "TagSpacingFirstDimension" "GeometryOfKSpaceTraversal" "SegmentedKSpaceTraversal"
    "RectilinearPhaseEncodeReordering" "TagThickness" "PartialFourierDirection"
    "CardiacSynchronizationTechnique" "ReceiveCoilManufacturerName" "MRReceiveCoilSequence"
    "ReceiveCoilType" "QuadratureReceiveCoil" "MultiCoilDefinitionSequence" "MultiCoilConfiguration"
    "MultiCoilElementName" "MultiCoilElementUsed" "MRTransmitCoilSequence"
    "TransmitCoilManufacturerName" "TransmitCoilType" "SpectralWidth" "ChemicalShiftReference"
    "VolumeLocalizationTechnique" "MRAcquisitionFrequencyEncodingSteps" "Decoupling"
    "DecoupledNucleus" "DecouplingFrequency" "DecouplingMethod" "DecouplingChemicalShiftReference"
    "KSpaceFiltering" "TimeDomainFiltering" "NumberOfZeroFills" "BaselineCorrection"
    "ParallelReductionFactorInPlane" "CardiacRRIntervalSpecified" "AcquisitionDuration"
    "FrameAcquisitionDateTime" "DiffusionDirectionality" "DiffusionGradientDirectionSequence"
    "ParallelAcquisition" "ParallelAcquisitionTechnique" "InversionTimes" "MetaboliteMapDescription"
    "PartialFourier" "EffectiveEchoTime" "MetaboliteMapCodeSequence" "ChemicalShiftSequence"
    "CardiacSignalSource" "DiffusionBValue" "DiffusionGradientOrientation"
    "VelocityEncodingDirection" "VelocityEncodingMinimumValue" "VelocityEncodingAcquisitionSequence"
    "NumberOfKSpaceTrajectories" "CoverageOfKSpace" "SpectroscopyAcquisitionPhaseRows"
    "RETIRED_ParallelReductionFactorInPlaneRetired" "TransmitterFrequency" "ResonantNucleus"
    "FrequencyCorrection" "MRSpectroscopyFOVGeometrySequence" "SlabThickness" "SlabOrientation"
    "MidSlabPosition" "MRSpatialSaturationSequence" "MRTimingAndRelatedParametersSequence"
    "MREchoSequence" "MRModifierSequence" "MRDiffusionSequence" "CardiacSynchronizationSequence"
    "MRAveragesSequence" "MRFOVGeometrySequence" "VolumeLocalizationSequence"
    "SpectroscopyAcquisitionDataColumns" "DiffusionAnisotropyType" "FrameReferenceDateTime"
    "MRMetaboliteMapSequence" "ParallelReductionFactorOutOfPlane"
    "SpectroscopyAcquisitionOutOfPlanePhaseSteps" "RETIRED_BulkMotionStatus"
    "ParallelReductionFactorSecondInPlane" "CardiacBeatRejectionTechnique"
    "RespiratoryMotionCompensationTechnique" "RespiratorySignalSource"
    "BulkMotionCompensationTechnique" "BulkMotionSignalSource" "ApplicableSafetyStandardAgency"
    "ApplicableSafetyStandardDescription" "OperatingModeSequence" "OperatingModeType"
    "OperatingMode" "SpecificAbsorptionRateDefinition" "GradientOutputType"
    "SpecificAbsorptionRateValue" "GradientOutput" "FlowCompensationDirection" "TaggingDelay"
    "RespiratoryMotionCompensationTechniqueDescription" "RespiratorySignalSourceID"
    "RETIRED_ChemicalShiftMinimumIntegrationLimitInHz"
    "RETIRED_ChemicalShiftMaximumIntegrationLimitInHz" "MRVelocityEncodingSequence"
    "FirstOrderPhaseCorrection" "WaterReferencedPhaseCorrection" "MRSpectroscopyAcquisitionType"
    "RespiratoryCyclePosition" "VelocityEncodingMaximumValue" "TagSpacingSecondDimension"
    "TagAngleSecondAxis" "FrameAcquisitionDuration" "MRImageFrameTypeSequence"
    "MRSpectroscopyFrameTypeSequence" "MRAcquisitionPhaseEncodingStepsInPlane"
    "MRAcquisitionPhaseEncodingStepsOutOfPlane" "SpectroscopyAcquisitionPhaseColumns"
    "CardiacCyclePosition" "SpecificAbsorptionRateSequence" "RFEchoTrainLength"
    "GradientEchoTrainLength" "ArterialSpinLabelingContrast" "MRArterialSpinLabelingSequence"
    "ASLTechniqueDescription" "ASLSlabNumber" "ASLSlabThickness" "ASLSlabOrientation"
    "ASLMidSlabPosition" "ASLContext" "ASLPulseTrainDuration" "ASLCrusherFlag" "ASLCrusherFlowLimit"
    "ASLCrusherDescription" "ASLBolusCutoffFlag" "ASLBolusCutoffTimingSequence"
    "ASLBolusCutoffTechnique" "ASLBolusCutoffDelayTime" "ASLSlabSequence"
    "ChemicalShiftMinimumIntegrationLimitInppm" "ChemicalShiftMaximumIntegrationLimitInppm"
    "WaterReferenceAcquisition" "EchoPeakPosition" "CTAcquisitionTypeSequence" "AcquisitionType"
    "TubeAngle" "CTAcquisitionDetailsSequence" "RevolutionTime" "SingleCollimationWidth"
    "TotalCollimationWidth" "CTTableDynamicsSequence" "TableSpeed" "TableFeedPerRotation"
    "SpiralPitchFactor" "CTGeometrySequence" "DataCollectionCenterPatient"
    "CTReconstructionSequence" "ReconstructionAlgorithm" "ConvolutionKernelGroup"
    "ReconstructionFieldOfView" "ReconstructionTargetCenterPatient" "ReconstructionAngle"
    "ImageFilter" "CTExposureSequence" "ReconstructionPixelSpacing" "ExposureModulationType"
    "RETIRED_EstimatedDoseSaving" "CTXRayDetailsSequence" "CTPositionSequence" "TablePosition"
    "ExposureTimeInms" "CTImageFrameTypeSequence" "XRayTubeCurrentInmA" "ExposureInmAs"
    "ConstantVolumeFlag" "FluoroscopyFlag" "DistanceSourceToDataCollectionCenter"
    "ContrastBolusAgentNumber" "ContrastBolusIngredientCodeSequence"
    "ContrastAdministrationProfileSequence" "ContrastBolusUsageSequence"
    "ContrastBolusAgentAdministered" "ContrastBolusAgentDetected" "ContrastBolusAgentPhase"
    "CTDIvol" "CTDIPhantomTypeCodeSequence" "CalciumScoringMassFactorPatient"
    "CalciumScoringMassFactorDevice" "EnergyWeightingFactor" "CTAdditionalXRaySourceSequence"
    "MultienergyCTAcquisition" "MultienergyCTAcquisitionSequence" "MultienergyCTProcessingSequence"
    "MultienergyCTCharacteristicsSequence" "MultienergyCTXRaySourceSequence" "XRaySourceIndex"
    "XRaySourceID" "MultienergySourceTechnique" "SourceStartDateTime" "SourceEndDateTime"
    "SwitchingPhaseNumber" "SwitchingPhaseNominalDuration" "SwitchingPhaseTransitionDuration"
    "EffectiveBinEnergy" "MultienergyCTXRayDetectorSequence" "XRayDetectorIndex" "XRayDetectorID"
    "MultienergyDetectorType" "XRayDetectorLabel" "NominalMaxEnergy" "NominalMinEnergy"
    "ReferencedXRayDetectorIndex" "ReferencedXRaySourceIndex" "ReferencedPathIndex"
    "MultienergyCTPathSequence" "MultienergyCTPathIndex" "MultienergyAcquisitionDescription"
    "MonoenergeticEnergyEquivalent" "MaterialCodeSequence" "DecompositionMethod"
    "DecompositionDescription" "DecompositionAlgorithmIdentificationSequence"
    "DecompositionMaterialSequence" "MaterialAttenuationSequence" "PhotonEnergy"
    "XRayMassAttenuationCoefficient" "ProjectionPixelCalibrationSequence"
    "DistanceSourceToIsocenter" "DistanceObjectToTableTop" "ObjectPixelSpacingInCenterOfBeam"
    "PositionerPositionSequence" "TablePositionSequence" "CollimatorShapeSequence"
    "PlanesInAcquisition" "XAXRFFrameCharacteristicsSequence" "FrameAcquisitionSequence"
    "XRayReceptorType" "AcquisitionProtocolName" "AcquisitionProtocolDescription"
    "ContrastBolusIngredientOpaque" "DistanceReceptorPlaneToDetectorHousing"
    "IntensifierActiveShape" "IntensifierActiveDimensions" "PhysicalDetectorSize"
    "PositionOfIsocenterProjection" "FieldOfViewSequence" "FieldOfViewDescription"
    "ExposureControlSensingRegionsSequence" "ExposureControlSensingRegionShape"
    "ExposureControlSensingRegionLeftVerticalEdge" "ExposureControlSensingRegionRightVerticalEdge"
    "ExposureControlSensingRegionUpperHorizontalEdge"
    "ExposureControlSensingRegionLowerHorizontalEdge" "CenterOfCircularExposureControlSensingRegion"
    "RadiusOfCircularExposureControlSensingRegion"
    "VerticesOfThePolygonalExposureControlSensingRegion" "ColumnAngulationPatient" "BeamAngle"
    "FrameDetectorParametersSequence" "CalculatedAnatomyThickness" "CalibrationSequence"
    "ObjectThicknessSequence" "PlaneIdentification" "FieldOfViewDimensionsInFloat"
    "IsocenterReferenceSystemSequence" "PositionerIsocenterPrimaryAngle"
    "PositionerIsocenterSecondaryAngle" "PositionerIsocenterDetectorRotationAngle"
    "TableXPositionToIsocenter" "TableYPositionToIsocenter" "TableZPositionToIsocenter"
    "TableHorizontalRotationAngle" "TableHeadTiltAngle" "TableCradleTiltAngle"
    "FrameDisplayShutterSequence" "AcquiredImageAreaDoseProduct"
    "CArmPositionerTabletopRelationship" "XRayGeometrySequence"
    "IrradiationEventIdentificationSequence" "XRay3DFrameTypeSequence" "ContributingSourcesSequence"
    "XRay3DAcquisitionSequence" "PrimaryPositionerScanArc" "SecondaryPositionerScanArc"
    "PrimaryPositionerScanStartAngle" "SecondaryPositionerScanStartAngle"
    "PrimaryPositionerIncrement" "SecondaryPositionerIncrement" "StartAcquisitionDateTime"
    "EndAcquisitionDateTime" "PrimaryPositionerIncrementSign" "SecondaryPositionerIncrementSign"
    "ApplicationName" "ApplicationVersion" "ApplicationManufacturer" "AlgorithmType"
    "AlgorithmDescription" "XRay3DReconstructionSequence" "ReconstructionDescription"
    "PerProjectionAcquisitionSequence" "DetectorPositionSequence" "XRayAcquisitionDoseSequence"
    "XRaySourceIsocenterPrimaryAngle" "XRaySourceIsocenterSecondaryAngle"
    "BreastSupportIsocenterPrimaryAngle" "BreastSupportIsocenterSecondaryAngle"
    "BreastSupportXPositionToIsocenter" "BreastSupportYPositionToIsocenter"
    "BreastSupportZPositionToIsocenter" "DetectorIsocenterPrimaryAngle"
    "DetectorIsocenterSecondaryAngle" "DetectorXPositionToIsocenter" "DetectorYPositionToIsocenter"
    "DetectorZPositionToIsocenter" "XRayGridSequence" "XRayFilterSequence"
    "DetectorActiveAreaTLHCPosition" "DetectorActiveAreaOrientation"
    "PositionerPrimaryAngleDirection" "DiffusionBMatrixSequence" "DiffusionBValueXX"
    "DiffusionBValueXY" "DiffusionBValueXZ" "DiffusionBValueYY" "DiffusionBValueYZ"
    "DiffusionBValueZZ" "FunctionalMRSequence" "FunctionalSettlingPhaseFramesPresent"
    "FunctionalSyncPulse" "SettlingPhaseFrame" "DecayCorrectionDateTime" "StartDensityThreshold"
    "StartRelativeDensityDifferenceThreshold" "StartCardiacTriggerCountThreshold"
    "StartRespiratoryTriggerCountThreshold" "TerminationCountsThreshold"
    "TerminationDensityThreshold" "TerminationRelativeDensityThreshold" "TerminationTimeThreshold"
    "TerminationCardiacTriggerCountThreshold" "TerminationRespiratoryTriggerCountThreshold"
    "DetectorGeometry" "TransverseDetectorSeparation" "AxialDetectorDimension"
    "RadiopharmaceuticalAgentNumber" "PETFrameAcquisitionSequence"
    "PETDetectorMotionDetailsSequence" "PETTableDynamicsSequence" "PETPositionSequence"
    "PETFrameCorrectionFactorsSequence" "RadiopharmaceuticalUsageSequence"
    "AttenuationCorrectionSource" "NumberOfIterations" "NumberOfSubsets" "PETReconstructionSequence"
    "PETFrameTypeSequence" "TimeOfFlightInformationUsed" "ReconstructionType" "DecayCorrected"
    "AttenuationCorrected" "ScatterCorrected" "DeadTimeCorrected" "GantryMotionCorrected"
    "PatientMotionCorrected" "CountLossNormalizationCorrected" "RandomsCorrected"
    "NonUniformRadialSamplingCorrected" "SensitivityCalibrated" "DetectorNormalizationCorrection"
    "IterativeReconstructionMethod" "AttenuationCorrectionTemporalRelationship"
    "PatientPhysiologicalStateSequence" "PatientPhysiologicalStateCodeSequence" "DepthsOfFocus"
    "ExcludedIntervalsSequence" "ExclusionStartDateTime" "ExclusionDuration"
    "USImageDescriptionSequence" "ImageDataTypeSequence" "DataType"
    "TransducerScanPatternCodeSequence" "AliasedDataType" "PositionMeasuringDeviceUsed"
    "TransducerGeometryCodeSequence" "TransducerBeamSteeringCodeSequence"
    "TransducerApplicationCodeSequence" "ZeroVelocityPixelValue" "ReferenceLocationLabel"
    "ReferenceLocationDescription" "ReferenceBasisCodeSequence" "ReferenceGeometryCodeSequence"
    "OffsetDistance" "OffsetDirection" "PotentialScheduledProtocolCodeSequence"
    "PotentialRequestedProcedureCodeSequence" "PotentialReasonsForProcedure"
    "PotentialReasonsForProcedureCodeSequence" "PotentialDiagnosticTasks"
    "ContraindicationsCodeSequence" "ReferencedDefinedProtocolSequence"
    "ReferencedPerformedProtocolSequence" "PredecessorProtocolSequence"
    "ProtocolPlanningInformation" "ProtocolDesignRationale" "PatientSpecificationSequence"
    "ModelSpecificationSequence" "ParametersSpecificationSequence" "InstructionSequence"
    "InstructionIndex" "InstructionText" "InstructionDescription" "InstructionPerformedFlag"
    "InstructionPerformedDateTime" "InstructionPerformanceComment"
    "PatientPositioningInstructionSequence" "PositioningMethodCodeSequence"
    "PositioningLandmarkSequence" "TargetFrameOfReferenceUID"
    "AcquisitionProtocolElementSpecificationSequence" "AcquisitionProtocolElementSequence"
    "ProtocolElementNumber" "ProtocolElementName" "ProtocolElementCharacteristicsSummary"
    "ProtocolElementPurpose" "AcquisitionMotion" "AcquisitionStartLocationSequence"
    "AcquisitionEndLocationSequence" "ReconstructionProtocolElementSpecificationSequence"
    "ReconstructionProtocolElementSequence" "StorageProtocolElementSpecificationSequence"
    "StorageProtocolElementSequence" "RequestedSeriesDescription"
    "SourceAcquisitionProtocolElementNumber" "SourceAcquisitionBeamNumber"
    "SourceReconstructionProtocolElementNumber" "ReconstructionStartLocationSequence"
    "ReconstructionEndLocationSequence" "ReconstructionAlgorithmSequence"
    "ReconstructionTargetCenterLocationSequence" "ImageFilterDescription"
    "CTDIvolNotificationTrigger" "DLPNotificationTrigger" "AutoKVPSelectionType" "AutoKVPUpperBound"
    "AutoKVPLowerBound" "ProtocolDefinedPatientPosition" "ContributingEquipmentSequence"
    "ContributionDateTime" "ContributionDescription" "StudyInstanceUID" "SeriesInstanceUID"
    "StudyID" "SeriesNumber" "AcquisitionNumber" "InstanceNumber" "RETIRED_IsotopeNumber"
    "RETIRED_PhaseNumber" "RETIRED_IntervalNumber" "RETIRED_TimeSlotNumber" "RETIRED_AngleNumber"
    "ItemNumber" "PatientOrientation" "RETIRED_OverlayNumber" "RETIRED_CurveNumber"
    "RETIRED_LUTNumber" "PyramidLabel" "RETIRED_ImagePosition" "ImagePositionPatient"
    "RETIRED_ImageOrientation" "ImageOrientationPatient" "RETIRED_Location" "FrameOfReferenceUID"
    "Laterality" "ImageLaterality" "RETIRED_ImageGeometryType" "RETIRED_MaskingImage"
    "RETIRED_ReportNumber" "TemporalPositionIdentifier" "NumberOfTemporalPositions"
    "TemporalResolution" "SynchronizationFrameOfReferenceUID" "SOPInstanceUIDOfConcatenationSource"
    "RETIRED_SeriesInStudy" "RETIRED_AcquisitionsInSeries" "ImagesInAcquisition"
    "RETIRED_ImagesInSeries" "RETIRED_AcquisitionsInStudy" "RETIRED_ImagesInStudy"
    "RETIRED_Reference" "TargetPositionReferenceIndicator" "PositionReferenceIndicator"
    "SliceLocation" "RETIRED_OtherStudyNumbers" "NumberOfPatientRelatedStudies"
    "NumberOfPatientRelatedSeries" "NumberOfPatientRelatedInstances" "NumberOfStudyRelatedSeries"
    "NumberOfStudyRelatedInstances" "NumberOfSeriesRelatedInstances" "RETIRED_ModifyingDeviceID"
    "RETIRED_ModifiedImageID" "RETIRED_ModifiedImageDate" "RETIRED_ModifyingDeviceManufacturer"
    "RETIRED_ModifiedImageTime" "RETIRED_ModifiedImageDescription" "ImageComments"
    "RETIRED_OriginalImageIdentification" "RETIRED_OriginalImageIdentificationNomenclature"
    "StackID" "InStackPositionNumber" "FrameAnatomySequence" "FrameLaterality"
    "FrameContentSequence" "PlanePositionSequence" "PlaneOrientationSequence"
    "TemporalPositionIndex" "NominalCardiacTriggerDelayTime" "NominalCardiacTriggerTimePriorToRPeak"
    "ActualCardiacTriggerTimePriorToRPeak" "FrameAcquisitionNumber" "DimensionIndexValues"
    "FrameComments" "ConcatenationUID" "InConcatenationNumber" "InConcatenationTotalNumber"
    "DimensionOrganizationUID" "DimensionIndexPointer" "FunctionalGroupPointer"
    "UnassignedSharedConvertedAttributesSequence" "UnassignedPerFrameConvertedAttributesSequence"
    "ConversionSourceAttributesSequence" "DimensionIndexPrivateCreator"
    "DimensionOrganizationSequence" "DimensionIndexSequence" "ConcatenationFrameOffsetNumber"
    "FunctionalGroupPrivateCreator" "NominalPercentageOfCardiacPhase"
    "NominalPercentageOfRespiratoryPhase" "StartingRespiratoryAmplitude" "StartingRespiratoryPhase"
    "EndingRespiratoryAmplitude" "EndingRespiratoryPhase" "RespiratoryTriggerType"
    "RRIntervalTimeNominal" "ActualCardiacTriggerDelayTime" "RespiratorySynchronizationSequence"
    "RespiratoryIntervalTime" "NominalRespiratoryTriggerDelayTime"
    "RespiratoryTriggerDelayThreshold" "ActualRespiratoryTriggerDelayTime" "ImagePositionVolume"
    "ImageOrientationVolume" "UltrasoundAcquisitionGeometry" "ApexPosition"
    "VolumeToTransducerMappingMatrix" "VolumeToTableMappingMatrix" "VolumeToTransducerRelationship"
    "PatientFrameOfReferenceSource" "TemporalPositionTimeOffset" "PlanePositionVolumeSequence"
    "PlaneOrientationVolumeSequence" "TemporalPositionSequence" "DimensionOrganizationType"
    "VolumeFrameOfReferenceUID" "TableFrameOfReferenceUID" "DimensionDescriptionLabel"
    "PatientOrientationInFrameSequence" "FrameLabel" "AcquisitionIndex"
    "ContributingSOPInstancesReferenceSequence" "ReconstructionIndex"
    "LightPathFilterPassThroughWavelength" "LightPathFilterPassBand"
    "ImagePathFilterPassThroughWavelength" "ImagePathFilterPassBand" "PatientEyeMovementCommanded"
    "PatientEyeMovementCommandCodeSequence" "SphericalLensPower" "CylinderLensPower" "CylinderAxis"
    "EmmetropicMagnification" "IntraOcularPressure" "HorizontalFieldOfView" "PupilDilated"
    "DegreeOfDilation" "StereoBaselineAngle" "StereoBaselineDisplacement"
    "StereoHorizontalPixelOffset" "StereoVerticalPixelOffset" "StereoRotation"
    "AcquisitionDeviceTypeCodeSequence" "IlluminationTypeCodeSequence"
    "LightPathFilterTypeStackCodeSequence" "ImagePathFilterTypeStackCodeSequence"
    "LensesCodeSequence" "ChannelDescriptionCodeSequence" "RefractiveStateSequence"
    "MydriaticAgentCodeSequence" "RelativeImagePositionCodeSequence" "CameraAngleOfView"
    "StereoPairsSequence" "LeftImageSequence" "RightImageSequence" "StereoPairsPresent"
    "AxialLengthOfTheEye" "OphthalmicFrameLocationSequence" "ReferenceCoordinates"
    "DepthSpatialResolution" "MaximumDepthDistortion" "AlongScanSpatialResolution"
    "MaximumAlongScanDistortion" "OphthalmicImageOrientation" "DepthOfTransverseImage"
    "MydriaticAgentConcentrationUnitsSequence" "AcrossScanSpatialResolution"
    "MaximumAcrossScanDistortion" "MydriaticAgentConcentration" "IlluminationWaveLength"
    "IlluminationPower" "IlluminationBandwidth" "MydriaticAgentSequence"
    "OphthalmicAxialMeasurementsRightEyeSequence" "OphthalmicAxialMeasurementsLeftEyeSequence"
    "OphthalmicAxialMeasurementsDeviceType" "OphthalmicAxialLengthMeasurementsType"
    "OphthalmicAxialLengthSequence" "OphthalmicAxialLength" "LensStatusCodeSequence"
    "VitreousStatusCodeSequence" "IOLFormulaCodeSequence" "IOLFormulaDetail" "KeratometerIndex"
    "SourceOfOphthalmicAxialLengthCodeSequence" "SourceOfCornealSizeDataCodeSequence"
    "TargetRefraction" "RefractiveProcedureOccurred" "RefractiveSurgeryTypeCodeSequence"
    "OphthalmicUltrasoundMethodCodeSequence" "SurgicallyInducedAstigmatismSequence"
    "TypeOfOpticalCorrection" "ToricIOLPowerSequence" "PredictedToricErrorSequence"
    "PreSelectedForImplantation" "ToricIOLPowerForExactEmmetropiaSequence"
    "ToricIOLPowerForExactTargetRefractionSequence" "OphthalmicAxialLengthMeasurementsSequence"
    "IOLPower" "PredictedRefractiveError" "OphthalmicAxialLengthVelocity" "LensStatusDescription"
    "VitreousStatusDescription" "IOLPowerSequence" "LensConstantSequence" "IOLManufacturer"
    "RETIRED_LensConstantDescription" "ImplantName" "KeratometryMeasurementTypeCodeSequence"
    "ImplantPartNumber" "ReferencedOphthalmicAxialMeasurementsSequence"
    "OphthalmicAxialLengthMeasurementsSegmentNameCodeSequence"
    "RefractiveErrorBeforeRefractiveSurgeryCodeSequence" "IOLPowerForExactEmmetropia"
    "IOLPowerForExactTargetRefraction" "AnteriorChamberDepthDefinitionCodeSequence"
    "LensThicknessSequence" "AnteriorChamberDepthSequence" "CalculationCommentSequence"
    "CalculationCommentType" "CalculationComment" "LensThickness" "AnteriorChamberDepth"
    "SourceOfLensThicknessDataCodeSequence" "SourceOfAnteriorChamberDepthDataCodeSequence"
    "SourceOfRefractiveMeasurementsSequence" "SourceOfRefractiveMeasurementsCodeSequence"
    "OphthalmicAxialLengthMeasurementModified" "OphthalmicAxialLengthDataSourceCodeSequence"
    "RETIRED_OphthalmicAxialLengthAcquisitionMethodCodeSequence" "SignalToNoiseRatio"
    "OphthalmicAxialLengthDataSourceDescription"
    "OphthalmicAxialLengthMeasurementsTotalLengthSequence"
    "OphthalmicAxialLengthMeasurementsSegmentalLengthSequence"
    "OphthalmicAxialLengthMeasurementsLengthSummationSequence"
    "UltrasoundOphthalmicAxialLengthMeasurementsSequence"
    "OpticalOphthalmicAxialLengthMeasurementsSequence"
    "UltrasoundSelectedOphthalmicAxialLengthSequence"
    "OphthalmicAxialLengthSelectionMethodCodeSequence"
    "OpticalSelectedOphthalmicAxialLengthSequence" "SelectedSegmentalOphthalmicAxialLengthSequence"
    "SelectedTotalOphthalmicAxialLengthSequence" "OphthalmicAxialLengthQualityMetricSequence"
    "RETIRED_OphthalmicAxialLengthQualityMetricTypeCodeSequence"
    "RETIRED_OphthalmicAxialLengthQualityMetricTypeDescription"
    "IntraocularLensCalculationsRightEyeSequence" "IntraocularLensCalculationsLeftEyeSequence"
    "ReferencedOphthalmicAxialLengthMeasurementQCImageSequence" "OphthalmicMappingDeviceType"
    "AcquisitionMethodCodeSequence" "AcquisitionMethodAlgorithmSequence"
    "OphthalmicThicknessMapTypeCodeSequence" "OphthalmicThicknessMappingNormalsSequence"
    "RetinalThicknessDefinitionCodeSequence" "PixelValueMappingToCodedConceptSequence"
    "MappedPixelValue" "PixelValueMappingExplanation"
    "OphthalmicThicknessMapQualityThresholdSequence" "OphthalmicThicknessMapThresholdQualityRating"
    "AnatomicStructureReferencePoint" "RegistrationToLocalizerSequence" "RegisteredLocalizerUnits"
    "RegisteredLocalizerTopLeftHandCorner" "RegisteredLocalizerBottomRightHandCorner"
    "OphthalmicThicknessMapQualityRatingSequence" "RelevantOPTAttributesSequence"
    "TransformationMethodCodeSequence" "TransformationAlgorithmSequence"
    "OphthalmicAxialLengthMethod" "OphthalmicFOV" "TwoDimensionalToThreeDimensionalMapSequence"
    "WideFieldOphthalmicPhotographyQualityRatingSequence"
    "WideFieldOphthalmicPhotographyQualityThresholdSequence"
    "WideFieldOphthalmicPhotographyThresholdQualityRating" "XCoordinatesCenterPixelViewAngle"
    "YCoordinatesCenterPixelViewAngle" "NumberOfMapPoints" "TwoDimensionalToThreeDimensionalMapData"
    "DerivationAlgorithmSequence" "OphthalmicImageTypeCodeSequence" "OphthalmicImageTypeDescription"
    "ScanPatternTypeCodeSequence" "ReferencedSurfaceMeshIdentificationSequence"
    "OphthalmicVolumetricPropertiesFlag" "OphthalmicAnatomicReferencePointXCoordinate"
    "OphthalmicAnatomicReferencePointYCoordinate" "OphthalmicEnFaceImageQualityRatingSequence"
    "QualityThreshold" "OCTBscanAnalysisAcquisitionParametersSequence" "NumberOfBscansPerFrame"
    "BscanSlabThickness" "DistanceBetweenBscanSlabs" "BscanCycleTime" "BscanCycleTimeVector"
    "AscanRate" "BscanRate" "SurfaceMeshZPixelOffset" "VisualFieldHorizontalExtent"
    "VisualFieldVerticalExtent" "VisualFieldShape" "ScreeningTestModeCodeSequence"
    "MaximumStimulusLuminance" "BackgroundLuminance" "StimulusColorCodeSequence"
    "BackgroundIlluminationColorCodeSequence" "StimulusArea" "StimulusPresentationTime"
    "FixationSequence" "FixationMonitoringCodeSequence" "VisualFieldCatchTrialSequence"
    "FixationCheckedQuantity" "PatientNotProperlyFixatedQuantity" "PresentedVisualStimuliDataFlag"
    "NumberOfVisualStimuli" "ExcessiveFixationLossesDataFlag" "ExcessiveFixationLosses"
    "StimuliRetestingQuantity" "CommentsOnPatientPerformanceOfVisualField"
    "FalseNegativesEstimateFlag" "FalseNegativesEstimate" "NegativeCatchTrialsQuantity"
    "FalseNegativesQuantity" "ExcessiveFalseNegativesDataFlag" "ExcessiveFalseNegatives"
    "FalsePositivesEstimateFlag" "FalsePositivesEstimate" "CatchTrialsDataFlag"
    "PositiveCatchTrialsQuantity" "TestPointNormalsDataFlag" "TestPointNormalsSequence"
    "GlobalDeviationProbabilityNormalsFlag" "FalsePositivesQuantity"
    "ExcessiveFalsePositivesDataFlag" "ExcessiveFalsePositives" "VisualFieldTestNormalsFlag"
    "ResultsNormalsSequence" "AgeCorrectedSensitivityDeviationAlgorithmSequence"
    "GlobalDeviationFromNormal" "GeneralizedDefectSensitivityDeviationAlgorithmSequence"
    "LocalizedDeviationFromNormal" "PatientReliabilityIndicator" "VisualFieldMeanSensitivity"
    "GlobalDeviationProbability" "LocalDeviationProbabilityNormalsFlag"
    "LocalizedDeviationProbability" "ShortTermFluctuationCalculated" "ShortTermFluctuation"
    "ShortTermFluctuationProbabilityCalculated" "ShortTermFluctuationProbability"
    "CorrectedLocalizedDeviationFromNormalCalculated" "CorrectedLocalizedDeviationFromNormal"
    "CorrectedLocalizedDeviationFromNormalProbabilityCalculated"
    "CorrectedLocalizedDeviationFromNormalProbability" "GlobalDeviationProbabilitySequence"
    "LocalizedDeviationProbabilitySequence" "FovealSensitivityMeasured" "FovealSensitivity"
    "VisualFieldTestDuration" "VisualFieldTestPointSequence" "VisualFieldTestPointXCoordinate"
    "VisualFieldTestPointYCoordinate" "AgeCorrectedSensitivityDeviationValue" "StimulusResults"
    "SensitivityValue" "RetestStimulusSeen" "RetestSensitivityValue"
    "VisualFieldTestPointNormalsSequence" "QuantifiedDefect"
    "AgeCorrectedSensitivityDeviationProbabilityValue"
    "GeneralizedDefectCorrectedSensitivityDeviationFlag"
    "GeneralizedDefectCorrectedSensitivityDeviationValue"
    "GeneralizedDefectCorrectedSensitivityDeviationProbabilityValue" "MinimumSensitivityValue"
    "BlindSpotLocalized" "BlindSpotXCoordinate" "BlindSpotYCoordinate"
    "VisualAcuityMeasurementSequence" "RefractiveParametersUsedOnPatientSequence"
    "MeasurementLaterality" "OphthalmicPatientClinicalInformationLeftEyeSequence"
    "OphthalmicPatientClinicalInformationRightEyeSequence" "FovealPointNormativeDataFlag"
    "FovealPointProbabilityValue" "ScreeningBaselineMeasured" "ScreeningBaselineMeasuredSequence"
    "ScreeningBaselineType" "ScreeningBaselineValue" "AlgorithmSource" "DataSetName"
    "DataSetVersion" "DataSetSource" "DataSetDescription"
    "VisualFieldTestReliabilityGlobalIndexSequence" "VisualFieldGlobalResultsIndexSequence"
    "DataObservationSequence" "IndexNormalsFlag" "IndexProbability" "IndexProbabilitySequence"
    "SamplesPerPixel" "SamplesPerPixelUsed" "PhotometricInterpretation" "RETIRED_ImageDimensions"
    "PlanarConfiguration" "NumberOfFrames" "FrameIncrementPointer" "FrameDimensionPointer" "Rows"
    "Columns" "RETIRED_Planes" "UltrasoundColorDataPresent" "PixelSpacing" "ZoomFactor" "ZoomCenter"
    "PixelAspectRatio" "RETIRED_ImageFormat" "RETIRED_ManipulatedImage" "CorrectedImage"
    "RETIRED_CompressionRecognitionCode" "RETIRED_CompressionCode" "RETIRED_CompressionOriginator"
    "RETIRED_CompressionLabel" "RETIRED_CompressionDescription" "RETIRED_CompressionSequence"
    "RETIRED_CompressionStepPointers" "RETIRED_RepeatInterval" "RETIRED_BitsGrouped"
    "RETIRED_PerimeterTable" "RETIRED_PerimeterValue" "RETIRED_PredictorRows"
    "RETIRED_PredictorColumns" "RETIRED_PredictorConstants" "RETIRED_BlockedPixels"
    "RETIRED_BlockRows" "RETIRED_BlockColumns" "RETIRED_RowOverlap" "RETIRED_ColumnOverlap"
    "BitsAllocated" "BitsStored" "HighBit" "PixelRepresentation" "RETIRED_SmallestValidPixelValue"
    "RETIRED_LargestValidPixelValue" "SmallestImagePixelValue" "LargestImagePixelValue"
    "SmallestPixelValueInSeries" "LargestPixelValueInSeries"
    "RETIRED_SmallestImagePixelValueInPlane" "RETIRED_LargestImagePixelValueInPlane"
    "PixelPaddingValue" "PixelPaddingRangeLimit" "FloatPixelPaddingValue"
    "DoubleFloatPixelPaddingValue" "FloatPixelPaddingRangeLimit" "DoubleFloatPixelPaddingRangeLimit"
    "RETIRED_ImageLocation" "QualityControlImage" "BurnedInAnnotation" "RecognizableVisualFeatures"
    "LongitudinalTemporalInformationModified" "ReferencedColorPaletteInstanceUID"
    "RETIRED_TransformLabel" "RETIRED_TransformVersionNumber" "RETIRED_NumberOfTransformSteps"
    "RETIRED_SequenceOfCompressedData" "RETIRED_DetailsOfCoefficients"
    "RETIRED_RowsForNthOrderCoefficients" "RETIRED_ColumnsForNthOrderCoefficients"
    "RETIRED_CoefficientCoding" "RETIRED_CoefficientCodingPointers" "RETIRED_DCTLabel"
    "RETIRED_DataBlockDescription" "RETIRED_DataBlock" "RETIRED_NormalizationFactorFormat"
    "RETIRED_ZonalMapNumberFormat" "RETIRED_ZonalMapLocation" "RETIRED_ZonalMapFormat"
    "RETIRED_AdaptiveMapFormat" "RETIRED_CodeNumberFormat" "RETIRED_CodeLabel"
    "RETIRED_NumberOfTables" "RETIRED_CodeTableLocation" "RETIRED_BitsForCodeWord"
    "RETIRED_ImageDataLocation" "PixelSpacingCalibrationType" "PixelSpacingCalibrationDescription"
    "PixelIntensityRelationship" "PixelIntensityRelationshipSign" "WindowCenter" "WindowWidth"
    "RescaleIntercept" "RescaleSlope" "RescaleType" "WindowCenterWidthExplanation" "VOILUTFunction"
    "RETIRED_GrayScale" "RecommendedViewingMode" "RETIRED_GrayLookupTableDescriptor"
    "RedPaletteColorLookupTableDescriptor" "GreenPaletteColorLookupTableDescriptor"
    "BluePaletteColorLookupTableDescriptor" "AlphaPaletteColorLookupTableDescriptor"
    "RETIRED_LargeRedPaletteColorLookupTableDescriptor"
    "RETIRED_LargeGreenPaletteColorLookupTableDescriptor"
    "RETIRED_LargeBluePaletteColorLookupTableDescriptor" "PaletteColorLookupTableUID"
    "RETIRED_GrayLookupTableData" "RedPaletteColorLookupTableData"
    "GreenPaletteColorLookupTableData" "BluePaletteColorLookupTableData"
    "AlphaPaletteColorLookupTableData" "RETIRED_LargeRedPaletteColorLookupTableData"
    "RETIRED_LargeGreenPaletteColorLookupTableData" "RETIRED_LargeBluePaletteColorLookupTableData"
    "RETIRED_LargePaletteColorLookupTableUID" "SegmentedRedPaletteColorLookupTableData"
    "SegmentedGreenPaletteColorLookupTableData" "SegmentedBluePaletteColorLookupTableData"
    "SegmentedAlphaPaletteColorLookupTableData" "StoredValueColorRangeSequence"
    "MinimumStoredValueMapped" "MaximumStoredValueMapped" "BreastImplantPresent" "PartialView"
    "PartialViewDescription" "PartialViewCodeSequence" "SpatialLocationsPreserved"
    "DataFrameAssignmentSequence" "DataPathAssignment" "BitsMappedToColorLookupTable"
    "BlendingLUT1Sequence" "BlendingLUT1TransferFunction" "BlendingWeightConstant"
    "BlendingLookupTableDescriptor" "BlendingLookupTableData"
    "EnhancedPaletteColorLookupTableSequence" "BlendingLUT2Sequence" "BlendingLUT2TransferFunction"
    "DataPathID" "RGBLUTTransferFunction" "AlphaLUTTransferFunction" "ICCProfile" "ColorSpace"
    "LossyImageCompression" "LossyImageCompressionRatio" "LossyImageCompressionMethod"
    "ModalityLUTSequence" "LUTDescriptor" "LUTExplanation" "ModalityLUTType" "LUTData"
    "VOILUTSequence" "SoftcopyVOILUTSequence" "RETIRED_ImagePresentationComments"
    "RETIRED_BiPlaneAcquisitionSequence" "RepresentativeFrameNumber" "FrameNumbersOfInterest"
    "FrameOfInterestDescription" "FrameOfInterestType" "RETIRED_MaskPointers" "RWavePointer"
    "MaskSubtractionSequence" "MaskOperation" "ApplicableFrameRange" "MaskFrameNumbers"
    "ContrastFrameAveraging" "MaskSubPixelShift" "TIDOffset" "MaskOperationExplanation"
    "EquipmentAdministratorSequence" "NumberOfDisplaySubsystems" "CurrentConfigurationID"
    "DisplaySubsystemID" "DisplaySubsystemName" "DisplaySubsystemDescription" "SystemStatus"
    "SystemStatusComment" "TargetLuminanceCharacteristicsSequence" "LuminanceCharacteristicsID"
    "DisplaySubsystemConfigurationSequence" "ConfigurationID" "ConfigurationName"
    "ConfigurationDescription" "ReferencedTargetLuminanceCharacteristicsID" "QAResultsSequence"
    "DisplaySubsystemQAResultsSequence" "ConfigurationQAResultsSequence"
    "MeasurementEquipmentSequence" "MeasurementFunctions" "MeasurementEquipmentType"
    "VisualEvaluationResultSequence" "DisplayCalibrationResultSequence" "DDLValue" "CIExyWhitePoint"
    "DisplayFunctionType" "GammaValue" "NumberOfLuminancePoints" "LuminanceResponseSequence"
    "TargetMinimumLuminance" "TargetMaximumLuminance" "LuminanceValue"
    "LuminanceResponseDescription" "WhitePointFlag" "DisplayDeviceTypeCodeSequence"
    "DisplaySubsystemSequence" "LuminanceResultSequence" "AmbientLightValueSource"
    "MeasuredCharacteristics" "LuminanceUniformityResultSequence" "VisualEvaluationTestSequence"
    "TestResult" "TestResultComment" "TestImageValidation" "TestPatternCodeSequence"
    "MeasurementPatternCodeSequence" "VisualEvaluationMethodCodeSequence" "PixelDataProviderURL"
    "DataPointRows" "DataPointColumns" "SignalDomainColumns" "RETIRED_LargestMonochromePixelValue"
    "DataRepresentation" "PixelMeasuresSequence" "FrameVOILUTSequence"
    "PixelValueTransformationSequence" "SignalDomainRows" "DisplayFilterPercentage"
    "FramePixelShiftSequence" "SubtractionItemID" "PixelIntensityRelationshipLUTSequence"
    "FramePixelDataPropertiesSequence" "GeometricalProperties" "GeometricMaximumDistortion"
    "ImageProcessingApplied" "MaskSelectionMode" "LUTFunction" "MaskVisibilityPercentage"
    "PixelShiftSequence" "RegionPixelShiftSequence" "VerticesOfTheRegion"
    "MultiFramePresentationSequence" "PixelShiftFrameRange" "LUTFrameRange"
    "ImageToEquipmentMappingMatrix" "EquipmentCoordinateSystemIdentification"
    "RETIRED_StudyStatusID" "RETIRED_StudyPriorityID" "RETIRED_StudyIDIssuer"
    "RETIRED_StudyVerifiedDate" "RETIRED_StudyVerifiedTime" "RETIRED_StudyReadDate"
    "RETIRED_StudyReadTime" "RETIRED_ScheduledStudyStartDate" "RETIRED_ScheduledStudyStartTime"
    "RETIRED_ScheduledStudyStopDate" "RETIRED_ScheduledStudyStopTime"
    "RETIRED_ScheduledStudyLocation" "RETIRED_ScheduledStudyLocationAETitle"
    "RETIRED_ReasonForStudy" "RequestingPhysicianIdentificationSequence" "RequestingPhysician"
    "RequestingService" "RequestingServiceCodeSequence" "RETIRED_StudyArrivalDate"
    "RETIRED_StudyArrivalTime" "RETIRED_StudyCompletionDate" "RETIRED_StudyCompletionTime"
    "RETIRED_StudyComponentStatusID" "RequestedProcedureDescription"
    "RequestedProcedureCodeSequence" "RequestedLateralityCodeSequence" "ReasonForVisit"
    "ReasonForVisitCodeSequence" "RequestedContrastAgent" "RETIRED_StudyComments"
    "FlowIdentifierSequence" "FlowIdentifier" "FlowTransferSyntaxUID" "FlowRTPSamplingRate"
    "SourceIdentifier" "FrameOriginTimestamp" "IncludesImagingSubject"
    "FrameUsefulnessGroupSequence" "RealTimeBulkDataFlowSequence" "CameraPositionGroupSequence"
    "IncludesInformation" "TimeOfFrameGroupSequence" "ReferencedPatientAliasSequence"
    "VisitStatusID" "AdmissionID" "RETIRED_IssuerOfAdmissionID" "IssuerOfAdmissionIDSequence"
    "RouteOfAdmissions" "RETIRED_ScheduledAdmissionDate" "RETIRED_ScheduledAdmissionTime"
    "RETIRED_ScheduledDischargeDate" "RETIRED_ScheduledDischargeTime"
    "RETIRED_ScheduledPatientInstitutionResidence" "AdmittingDate" "AdmittingTime"
    "RETIRED_DischargeDate" "RETIRED_DischargeTime" "RETIRED_DischargeDiagnosisDescription"
    "RETIRED_DischargeDiagnosisCodeSequence" "SpecialNeeds" "ServiceEpisodeID"
    "RETIRED_IssuerOfServiceEpisodeID" "ServiceEpisodeDescription"
    "IssuerOfServiceEpisodeIDSequence" "PertinentDocumentsSequence" "PertinentResourcesSequence"
    "ResourceDescription" "CurrentPatientLocation" "PatientInstitutionResidence" "PatientState"
    "PatientClinicalTrialParticipationSequence" "VisitComments" "WaveformOriginality"
    "NumberOfWaveformChannels" "NumberOfWaveformSamples" "SamplingFrequency" "MultiplexGroupLabel"
    "ChannelDefinitionSequence" "WaveformChannelNumber" "ChannelLabel" "ChannelStatus"
    "ChannelSourceSequence" "ChannelSourceModifiersSequence" "SourceWaveformSequence"
    "ChannelDerivationDescription" "ChannelSensitivity" "ChannelSensitivityUnitsSequence"
    "ChannelSensitivityCorrectionFactor" "ChannelBaseline" "ChannelTimeSkew" "ChannelSampleSkew"
    "ChannelOffset" "WaveformBitsStored" "FilterLowFrequency" "FilterHighFrequency"
    "NotchFilterFrequency" "NotchFilterBandwidth" "WaveformDataDisplayScale"
    "WaveformDisplayBackgroundCIELabValue" "WaveformPresentationGroupSequence"
    "PresentationGroupNumber" "ChannelDisplaySequence" "ChannelRecommendedDisplayCIELabValue"
    "ChannelPosition" "DisplayShadingFlag" "FractionalChannelDisplayScale"
    "AbsoluteChannelDisplayScale" "MultiplexedAudioChannelsDescriptionCodeSequence"
    "ChannelIdentificationCode" "ChannelMode" "MultiplexGroupUID" "PowerlineFrequency"
    "ChannelImpedanceSequence" "ImpedanceValue" "ImpedanceMeasurementDateTime"
    "ImpedanceMeasurementFrequency" "ImpedanceMeasurementCurrentType" "ScheduledStationAETitle"
    "ScheduledProcedureStepStartDate" "ScheduledProcedureStepStartTime"
    "ScheduledProcedureStepEndDate" "ScheduledProcedureStepEndTime"
    "ScheduledPerformingPhysicianName" "ScheduledProcedureStepDescription"
    "ScheduledProtocolCodeSequence" "ScheduledProcedureStepID" "StageCodeSequence"
    "ScheduledPerformingPhysicianIdentificationSequence" "ScheduledStationName"
    "ScheduledProcedureStepLocation" "PreMedication" "ScheduledProcedureStepStatus"
    "OrderPlacerIdentifierSequence" "OrderFillerIdentifierSequence" "LocalNamespaceEntityID"
    "UniversalEntityID" "UniversalEntityIDType" "IdentifierTypeCode" "AssigningFacilitySequence"
    "AssigningJurisdictionCodeSequence" "AssigningAgencyOrDepartmentCodeSequence"
    "ScheduledProcedureStepSequence" "ReferencedNonImageCompositeSOPInstanceSequence"
    "PerformedStationAETitle" "PerformedStationName" "PerformedLocation"
    "PerformedProcedureStepStartDate" "PerformedProcedureStepStartTime"
    "PerformedProcedureStepEndDate" "PerformedProcedureStepEndTime" "PerformedProcedureStepStatus"
    "PerformedProcedureStepID" "PerformedProcedureStepDescription"
    "PerformedProcedureTypeDescription" "PerformedProtocolCodeSequence" "PerformedProtocolType"
    "ScheduledStepAttributesSequence" "RequestAttributesSequence"
    "CommentsOnThePerformedProcedureStep" "PerformedProcedureStepDiscontinuationReasonCodeSequence"
    "QuantitySequence" "Quantity" "MeasuringUnitsSequence" "BillingItemSequence"
    "RETIRED_TotalTimeOfFluoroscopy" "RETIRED_TotalNumberOfExposures" "EntranceDose" "ExposedArea"
    "DistanceSourceToEntrance" "RETIRED_DistanceSourceToSupport" "RETIRED_ExposureDoseSequence"
    "CommentsOnRadiationDose" "XRayOutput" "HalfValueLayer" "OrganDose" "OrganExposed"
    "BillingProcedureStepSequence" "FilmConsumptionSequence" "BillingSuppliesAndDevicesSequence"
    "RETIRED_ReferencedProcedureStepSequence" "PerformedSeriesSequence"
    "CommentsOnTheScheduledProcedureStep" "ProtocolContextSequence" "ContentItemModifierSequence"
    "ScheduledSpecimenSequence" "RETIRED_SpecimenAccessionNumber" "ContainerIdentifier"
    "IssuerOfTheContainerIdentifierSequence" "AlternateContainerIdentifierSequence"
    "ContainerTypeCodeSequence" "ContainerDescription" "ContainerComponentSequence"
    "RETIRED_SpecimenSequence" "SpecimenIdentifier" "RETIRED_SpecimenDescriptionSequenceTrial"
    "RETIRED_SpecimenDescriptionTrial" "SpecimenUID" "AcquisitionContextSequence"
    "AcquisitionContextDescription" "SpecimenDescriptionSequence"
    "IssuerOfTheSpecimenIdentifierSequence" "SpecimenTypeCodeSequence" "SpecimenShortDescription"
    "SpecimenDetailedDescription" "SpecimenPreparationSequence"
    "SpecimenPreparationStepContentItemSequence" "SpecimenLocalizationContentItemSequence"
    "RETIRED_SlideIdentifier" "WholeSlideMicroscopyImageFrameTypeSequence"
    "ImageCenterPointCoordinatesSequence" "XOffsetInSlideCoordinateSystem"
    "YOffsetInSlideCoordinateSystem" "ZOffsetInSlideCoordinateSystem" "RETIRED_PixelSpacingSequence"
    "RETIRED_CoordinateSystemAxisCodeSequence" "MeasurementUnitsCodeSequence"
    "RETIRED_VitalStainCodeSequenceTrial" "RequestedProcedureID" "ReasonForTheRequestedProcedure"
    "RequestedProcedurePriority" "PatientTransportArrangements" "RequestedProcedureLocation"
    "RETIRED_PlacerOrderNumberProcedure" "RETIRED_FillerOrderNumberProcedure" "ConfidentialityCode"
    "ReportingPriority" "ReasonForRequestedProcedureCodeSequence"
    "NamesOfIntendedRecipientsOfResults" "IntendedRecipientsOfResultsIdentificationSequence"
    "ReasonForPerformedProcedureCodeSequence" "RETIRED_RequestedProcedureDescriptionTrial"
    "PersonIdentificationCodeSequence" "PersonAddress" "PersonTelephoneNumbers"
    "PersonTelecomInformation" "RequestedProcedureComments"
    "RETIRED_ReasonForTheImagingServiceRequest" "IssueDateOfImagingServiceRequest"
    "IssueTimeOfImagingServiceRequest" "RETIRED_PlacerOrderNumberImagingServiceRequestRetired"
    "RETIRED_FillerOrderNumberImagingServiceRequestRetired" "OrderEnteredBy" "OrderEntererLocation"
    "OrderCallbackPhoneNumber" "OrderCallbackTelecomInformation"
    "PlacerOrderNumberImagingServiceRequest" "FillerOrderNumberImagingServiceRequest"
    "ImagingServiceRequestComments" "ConfidentialityConstraintOnPatientDataDescription"
    "RETIRED_GeneralPurposeScheduledProcedureStepStatus"
    "RETIRED_GeneralPurposePerformedProcedureStepStatus"
    "RETIRED_GeneralPurposeScheduledProcedureStepPriority"
    "RETIRED_ScheduledProcessingApplicationsCodeSequence" "ScheduledProcedureStepStartDateTime"
    "RETIRED_MultipleCopiesFlag" "RETIRED_PerformedProcessingApplicationsCodeSequence"
    "ScheduledProcedureStepExpirationDateTime" "HumanPerformerCodeSequence"
    "ScheduledProcedureStepModificationDateTime" "ExpectedCompletionDateTime"
    "RETIRED_ResultingGeneralPurposePerformedProcedureStepsSequence"
    "RETIRED_ReferencedGeneralPurposeScheduledProcedureStepSequence" "ScheduledWorkitemCodeSequence"
    "PerformedWorkitemCodeSequence" "RETIRED_InputAvailabilityFlag" "InputInformationSequence"
    "RETIRED_RelevantInformationSequence"
    "RETIRED_ReferencedGeneralPurposeScheduledProcedureStepTransactionUID"
    "ScheduledStationNameCodeSequence" "ScheduledStationClassCodeSequence"
    "ScheduledStationGeographicLocationCodeSequence" "PerformedStationNameCodeSequence"
    "PerformedStationClassCodeSequence" "PerformedStationGeographicLocationCodeSequence"
    "RETIRED_RequestedSubsequentWorkitemCodeSequence" "RETIRED_NonDICOMOutputCodeSequence"
    "OutputInformationSequence" "ScheduledHumanPerformersSequence" "ActualHumanPerformersSequence"
    "HumanPerformerOrganization" "HumanPerformerName" "RawDataHandling" "InputReadinessState"
    "PerformedProcedureStepStartDateTime" "PerformedProcedureStepEndDateTime"
    "ProcedureStepCancellationDateTime" "OutputDestinationSequence" "DICOMStorageSequence"
    "STOWRSStorageSequence" "StorageURL" "XDSStorageSequence" "EntranceDoseInmGy"
    "EntranceDoseDerivation" "ParametricMapFrameTypeSequence"
    "ReferencedImageRealWorldValueMappingSequence" "RealWorldValueMappingSequence"
    "PixelValueMappingCodeSequence" "LUTLabel" "RealWorldValueLastValueMapped"
    "RealWorldValueLUTData" "DoubleFloatRealWorldValueLastValueMapped"
    "DoubleFloatRealWorldValueFirstValueMapped" "RealWorldValueFirstValueMapped"
    "QuantityDefinitionSequence" "RealWorldValueIntercept" "RealWorldValueSlope"
    "RETIRED_FindingsFlagTrial" "RelationshipType" "RETIRED_FindingsSequenceTrial"
    "RETIRED_FindingsGroupUIDTrial" "RETIRED_ReferencedFindingsGroupUIDTrial"
    "RETIRED_FindingsGroupRecordingDateTrial" "RETIRED_FindingsGroupRecordingTimeTrial"
    "RETIRED_FindingsSourceCategoryCodeSequenceTrial" "VerifyingOrganization"
    "RETIRED_DocumentingOrganizationIdentifierCodeSequenceTrial" "VerificationDateTime"
    "ObservationDateTime" "ObservationStartDateTime" "ValueType" "ConceptNameCodeSequence"
    "RETIRED_MeasurementPrecisionDescriptionTrial" "ContinuityOfContent"
    "RETIRED_UrgencyOrPriorityAlertsTrial" "RETIRED_SequencingIndicatorTrial"
    "RETIRED_DocumentIdentifierCodeSequenceTrial" "RETIRED_DocumentAuthorTrial"
    "RETIRED_DocumentAuthorIdentifierCodeSequenceTrial" "RETIRED_IdentifierCodeSequenceTrial"
    "VerifyingObserverSequence" "RETIRED_ObjectBinaryIdentifierTrial" "VerifyingObserverName"
    "RETIRED_DocumentingObserverIdentifierCodeSequenceTrial" "AuthorObserverSequence"
    "ParticipantSequence" "CustodialOrganizationSequence" "ParticipationType"
    "ParticipationDateTime" "ObserverType" "RETIRED_ProcedureIdentifierCodeSequenceTrial"
    "VerifyingObserverIdentificationCodeSequence" "RETIRED_ObjectDirectoryBinaryIdentifierTrial"
    "RETIRED_EquivalentCDADocumentSequence" "ReferencedWaveformChannels"
    "RETIRED_DateOfDocumentOrVerbalTransactionTrial"
    "RETIRED_TimeOfDocumentCreationOrVerbalTransactionTrial" "DateTime" "Date" "Time" "PersonName"
    "UID" "RETIRED_ReportStatusIDTrial" "TemporalRangeType" "ReferencedSamplePositions"
    "RETIRED_ReferencedFrameNumbers" "ReferencedTimeOffsets" "ReferencedDateTime" "TextValue"
    "FloatingPointValue" "RationalNumeratorValue" "RationalDenominatorValue"
    "RETIRED_ObservationCategoryCodeSequenceTrial" "ConceptCodeSequence"
    "RETIRED_BibliographicCitationTrial" "PurposeOfReferenceCodeSequence" "ObservationUID"
    "RETIRED_ReferencedObservationUIDTrial" "RETIRED_ReferencedObservationClassTrial"
    "RETIRED_ReferencedObjectObservationClassTrial" "AnnotationGroupNumber"
    "RETIRED_ObservationDateTrial" "RETIRED_ObservationTimeTrial"
    "RETIRED_MeasurementAutomationTrial" "ModifierCodeSequence"
    "RETIRED_IdentificationDescriptionTrial" "RETIRED_CoordinatesSetGeometricTypeTrial"
    "RETIRED_AlgorithmCodeSequenceTrial" "RETIRED_AlgorithmDescriptionTrial"
    "RETIRED_PixelCoordinatesSetTrial" "MeasuredValueSequence" "NumericValueQualifierCodeSequence"
    "RETIRED_CurrentObserverTrial" "NumericValue" "RETIRED_ReferencedAccessionSequenceTrial"
    "RETIRED_ReportStatusCommentTrial" "RETIRED_ProcedureContextSequenceTrial"
    "RETIRED_VerbalSourceTrial" "RETIRED_AddressTrial" "RETIRED_TelephoneNumberTrial"
    "RETIRED_VerbalSourceIdentifierCodeSequenceTrial" "PredecessorDocumentsSequence"
    "ReferencedRequestSequence" "PerformedProcedureCodeSequence"
    "CurrentRequestedProcedureEvidenceSequence" "RETIRED_ReportDetailSequenceTrial"
    "PertinentOtherEvidenceSequence" "HL7StructuredDocumentReferenceSequence"
    "RETIRED_ObservationSubjectUIDTrial" "RETIRED_ObservationSubjectClassTrial"
    "RETIRED_ObservationSubjectTypeCodeSequenceTrial" "CompletionFlag" "CompletionFlagDescription"
    "VerificationFlag" "ArchiveRequested" "PreliminaryFlag" "ContentTemplateSequence"
    "IdenticalDocumentsSequence" "RETIRED_ObservationSubjectContextFlagTrial"
    "RETIRED_ObserverContextFlagTrial" "RETIRED_ProcedureContextFlagTrial" "ContentSequence"
    "RETIRED_RelationshipSequenceTrial" "RETIRED_RelationshipTypeCodeSequenceTrial"
    "RETIRED_LanguageCodeSequenceTrial" "TabulatedValuesSequence" "NumberOfTableRows"
    "NumberOfTableColumns" "TableRowNumber" "TableColumnNumber" "TableRowDefinitionSequence"
    "TableColumnDefinitionSequence" "CellValuesSequence" "RETIRED_UniformResourceLocatorTrial"
    "WaveformAnnotationSequence" "TemplateIdentifier" "RETIRED_TemplateVersion"
    "RETIRED_TemplateLocalVersion" "RETIRED_TemplateExtensionFlag"
    "RETIRED_TemplateExtensionOrganizationUID" "RETIRED_TemplateExtensionCreatorUID"
    "ReferencedContentItemIdentifier" "HL7InstanceIdentifier" "HL7DocumentEffectiveTime"
    "HL7DocumentTypeCodeSequence" "DocumentClassCodeSequence" "RetrieveURI" "RetrieveLocationUID"
    "TypeOfInstances" "DICOMRetrievalSequence" "DICOMMediaRetrievalSequence" "WADORetrievalSequence"
    "XDSRetrievalSequence" "WADORSRetrievalSequence" "RepositoryUniqueID" "HomeCommunityID"
    "DocumentTitle" "EncapsulatedDocument" "MIMETypeOfEncapsulatedDocument" "SourceInstanceSequence"
    "ListOfMIMETypes" "EncapsulatedDocumentLength" "ProductPackageIdentifier"
    "SubstanceAdministrationApproval" "ApprovalStatusFurtherDescription" "ApprovalStatusDateTime"
    "ProductTypeCodeSequence" "ProductName" "ProductDescription" "ProductLotIdentifier"
    "ProductExpirationDateTime" "SubstanceAdministrationDateTime" "SubstanceAdministrationNotes"
    "SubstanceAdministrationDeviceID" "ProductParameterSequence"
    "SubstanceAdministrationParameterSequence" "ApprovalSequence" "AssertionCodeSequence"
    "AssertionUID" "AsserterIdentificationSequence" "AssertionDateTime"
    "AssertionExpirationDateTime" "AssertionComments" "RelatedAssertionSequence"
    "ReferencedAssertionUID" "ApprovalSubjectSequence" "OrganizationalRoleCodeSequence"
    "LensDescription" "RightLensSequence" "LeftLensSequence" "UnspecifiedLateralityLensSequence"
    "CylinderSequence" "PrismSequence" "HorizontalPrismPower" "HorizontalPrismBase"
    "VerticalPrismPower" "VerticalPrismBase" "LensSegmentType" "OpticalTransmittance" "ChannelWidth"
    "PupilSize" "CornealSize" "CornealSizeSequence" "AutorefractionRightEyeSequence"
    "AutorefractionLeftEyeSequence" "DistancePupillaryDistance" "NearPupillaryDistance"
    "IntermediatePupillaryDistance" "OtherPupillaryDistance" "KeratometryRightEyeSequence"
    "KeratometryLeftEyeSequence" "SteepKeratometricAxisSequence" "RadiusOfCurvature"
    "KeratometricPower" "KeratometricAxis" "FlatKeratometricAxisSequence" "BackgroundColor"
    "Optotype" "OptotypePresentation" "SubjectiveRefractionRightEyeSequence"
    "SubjectiveRefractionLeftEyeSequence" "AddNearSequence" "AddIntermediateSequence"
    "AddOtherSequence" "AddPower" "ViewingDistance" "CorneaMeasurementsSequence"
    "SourceOfCorneaMeasurementDataCodeSequence" "SteepCornealAxisSequence" "FlatCornealAxisSequence"
    "CornealPower" "CornealAxis" "CorneaMeasurementMethodCodeSequence" "RefractiveIndexOfCornea"
    "RefractiveIndexOfAqueousHumor" "VisualAcuityTypeCodeSequence" "VisualAcuityRightEyeSequence"
    "VisualAcuityLeftEyeSequence" "VisualAcuityBothEyesOpenSequence" "ViewingDistanceType"
    "VisualAcuityModifiers" "DecimalVisualAcuity" "OptotypeDetailedDefinition"
    "ReferencedRefractiveMeasurementsSequence" "SpherePower" "CylinderPower"
    "CornealTopographySurface" "CornealVertexLocation" "PupilCentroidXCoordinate"
    "PupilCentroidYCoordinate" "EquivalentPupilRadius" "CornealTopographyMapTypeCodeSequence"
    "VerticesOfTheOutlineOfPupil" "CornealTopographyMappingNormalsSequence"
    "MaximumCornealCurvatureSequence" "MaximumCornealCurvature" "MaximumCornealCurvatureLocation"
    "MinimumKeratometricSequence" "SimulatedKeratometricCylinderSequence" "AverageCornealPower"
    "CornealISValue" "AnalyzedArea" "SurfaceRegularityIndex" "SurfaceAsymmetryIndex"
    "CornealEccentricityIndex" "KeratoconusPredictionIndex" "DecimalPotentialVisualAcuity"
    "CornealTopographyMapQualityEvaluation" "SourceImageCornealProcessedDataSequence"
    "CornealPointLocation" "CornealPointEstimated" "AxialPower" "TangentialPower" "RefractivePower"
    "RelativeElevation" "CornealWavefront" "ImagedVolumeWidth" "ImagedVolumeHeight"
    "ImagedVolumeDepth" "TotalPixelMatrixColumns" "TotalPixelMatrixRows"
    "TotalPixelMatrixOriginSequence" "SpecimenLabelInImage" "FocusMethod" "ExtendedDepthOfField"
    "NumberOfFocalPlanes" "DistanceBetweenFocalPlanes" "RecommendedAbsentPixelCIELabValue"
    "IlluminatorTypeCodeSequence" "ImageOrientationSlide" "OpticalPathSequence"
    "OpticalPathIdentifier" "OpticalPathDescription" "IlluminationColorCodeSequence"
    "SpecimenReferenceSequence" "CondenserLensPower" "ObjectiveLensPower"
    "ObjectiveLensNumericalAperture" "PaletteColorLookupTableSequence"
    "RETIRED_ReferencedImageNavigationSequence" "RETIRED_TopLeftHandCornerOfLocalizerArea"
    "RETIRED_BottomRightHandCornerOfLocalizerArea" "OpticalPathIdentificationSequence"
    "PlanePositionSlideSequence" "ColumnPositionInTotalImagePixelMatrix"
    "RowPositionInTotalImagePixelMatrix" "PixelOriginInterpretation" "NumberOfOpticalPaths"
    "TotalPixelMatrixFocalPlanes" "CalibrationImage" "DeviceSequence"
    "ContainerComponentTypeCodeSequence" "ContainerComponentThickness" "DeviceLength"
    "ContainerComponentWidth" "DeviceDiameter" "DeviceDiameterUnits" "DeviceVolume"
    "InterMarkerDistance" "ContainerComponentMaterial" "ContainerComponentID"
    "ContainerComponentLength" "ContainerComponentDiameter" "ContainerComponentDescription"
    "DeviceDescription" "LongDeviceDescription" "ContrastBolusIngredientPercentByVolume"
    "OCTFocalDistance" "BeamSpotSize" "EffectiveRefractiveIndex" "OCTAcquisitionDomain"
    "OCTOpticalCenterWavelength" "AxialResolution" "RangingDepth" "ALineRate" "ALinesPerFrame"
    "CatheterRotationalRate" "ALinePixelSpacing" "ModeOfPercutaneousAccessSequence"
    "IntravascularOCTFrameTypeSequence" "OCTZOffsetApplied" "IntravascularFrameContentSequence"
    "IntravascularLongitudinalDistance" "IntravascularOCTFrameContentSequence"
    "OCTZOffsetCorrection" "CatheterDirectionOfRotation" "SeamLineLocation" "FirstALineLocation"
    "SeamLineIndex" "NumberOfPaddedALines" "InterpolationType" "RefractiveIndexApplied"
    "EnergyWindowVector" "NumberOfEnergyWindows" "EnergyWindowInformationSequence"
    "EnergyWindowRangeSequence" "EnergyWindowLowerLimit" "EnergyWindowUpperLimit"
    "RadiopharmaceuticalInformationSequence" "ResidualSyringeCounts" "EnergyWindowName"
    "DetectorVector" "NumberOfDetectors" "DetectorInformationSequence" "PhaseVector"
    "NumberOfPhases" "PhaseInformationSequence" "NumberOfFramesInPhase" "PhaseDelay"
    "PauseBetweenFrames" "PhaseDescription" "RotationVector" "NumberOfRotations"
    "RotationInformationSequence" "NumberOfFramesInRotation" "RRIntervalVector"
    "NumberOfRRIntervals" "GatedInformationSequence" "DataInformationSequence" "TimeSlotVector"
    "NumberOfTimeSlots" "TimeSlotInformationSequence" "TimeSlotTime" "SliceVector" "NumberOfSlices"
    "AngularViewVector" "TimeSliceVector" "NumberOfTimeSlices" "StartAngle" "TypeOfDetectorMotion"
    "TriggerVector" "NumberOfTriggersInPhase" "ViewCodeSequence" "ViewModifierCodeSequence"
    "RadionuclideCodeSequence" "AdministrationRouteCodeSequence" "RadiopharmaceuticalCodeSequence"
    "CalibrationDataSequence" "EnergyWindowNumber" "ImageID" "PatientOrientationCodeSequence"
    "PatientOrientationModifierCodeSequence" "PatientGantryRelationshipCodeSequence"
    "SliceProgressionDirection" "ScanProgressionDirection" "SeriesType" "Units" "CountsSource"
    "ReprojectionMethod" "SUVType" "RandomsCorrectionMethod" "AttenuationCorrectionMethod"
    "DecayCorrection" "ReconstructionMethod" "DetectorLinesOfResponseUsed" "ScatterCorrectionMethod"
    "AxialAcceptance" "AxialMash" "TransverseMash" "DetectorElementSize" "CoincidenceWindowWidth"
    "SecondaryCountsType" "FrameReferenceTime" "PrimaryPromptsCountsAccumulated"
    "SecondaryCountsAccumulated" "SliceSensitivityFactor" "DecayFactor" "DoseCalibrationFactor"
    "ScatterFractionFactor" "DeadTimeFactor" "ImageIndex" "RETIRED_CountsIncluded"
    "RETIRED_DeadTimeCorrectionFlag" "HistogramSequence" "HistogramNumberOfBins"
    "HistogramFirstBinValue" "HistogramLastBinValue" "HistogramBinWidth" "HistogramExplanation"
    "HistogramData" "SegmentationType" "SegmentSequence" "SegmentedPropertyCategoryCodeSequence"
    "SegmentNumber" "SegmentLabel" "SegmentDescription"
    "SegmentationAlgorithmIdentificationSequence" "SegmentAlgorithmType" "SegmentAlgorithmName"
    "SegmentIdentificationSequence" "ReferencedSegmentNumber" "RecommendedDisplayGrayscaleValue"
    "RecommendedDisplayCIELabValue" "MaximumFractionalValue" "SegmentedPropertyTypeCodeSequence"
    "SegmentationFractionalType" "SegmentedPropertyTypeModifierCodeSequence" "UsedSegmentsSequence"
    "SegmentsOverlap" "TrackingID" "TrackingUID" "DeformableRegistrationSequence"
    "SourceFrameOfReferenceUID" "DeformableRegistrationGridSequence" "GridDimensions"
    "GridResolution" "VectorGridData" "PreDeformationMatrixRegistrationSequence"
    "PostDeformationMatrixRegistrationSequence" "NumberOfSurfaces" "SurfaceSequence" "SurfaceNumber"
    "SurfaceComments" "SurfaceProcessing" "SurfaceProcessingRatio" "SurfaceProcessingDescription"
    "RecommendedPresentationOpacity" "RecommendedPresentationType" "FiniteVolume" "Manifold"
    "SurfacePointsSequence" "SurfacePointsNormalsSequence" "SurfaceMeshPrimitivesSequence"
    "NumberOfSurfacePoints" "PointCoordinatesData" "PointPositionAccuracy" "MeanPointDistance"
    "MaximumPointDistance" "PointsBoundingBoxCoordinates" "AxisOfRotation" "CenterOfRotation"
    "NumberOfVectors" "VectorDimensionality" "VectorAccuracy" "VectorCoordinateData"
    "DoublePointCoordinatesData" "RETIRED_TrianglePointIndexList" "RETIRED_EdgePointIndexList"
    "RETIRED_VertexPointIndexList" "TriangleStripSequence" "TriangleFanSequence" "LineSequence"
    "RETIRED_PrimitivePointIndexList" "SurfaceCount" "ReferencedSurfaceSequence"
    "ReferencedSurfaceNumber" "SegmentSurfaceGenerationAlgorithmIdentificationSequence"
    "SegmentSurfaceSourceInstanceSequence" "AlgorithmFamilyCodeSequence" "AlgorithmNameCodeSequence"
    "AlgorithmVersion" "AlgorithmParameters" "FacetSequence"
    "SurfaceProcessingAlgorithmIdentificationSequence" "AlgorithmName" "RecommendedPointRadius"
    "RecommendedLineThickness" "LongPrimitivePointIndexList" "LongTrianglePointIndexList"
    "LongEdgePointIndexList" "LongVertexPointIndexList" "TrackSetSequence" "TrackSequence"
    "RecommendedDisplayCIELabValueList" "TrackingAlgorithmIdentificationSequence" "TrackSetNumber"
    "TrackSetLabel" "TrackSetDescription" "TrackSetAnatomicalTypeCodeSequence"
    "MeasurementsSequence" "TrackSetStatisticsSequence" "FloatingPointValues" "TrackPointIndexList"
    "TrackStatisticsSequence" "MeasurementValuesSequence" "DiffusionAcquisitionCodeSequence"
    "DiffusionModelCodeSequence" "ImplantSize" "ImplantTemplateVersion"
    "ReplacedImplantTemplateSequence" "ImplantType" "DerivationImplantTemplateSequence"
    "OriginalImplantTemplateSequence" "EffectiveDateTime" "ImplantTargetAnatomySequence"
    "InformationFromManufacturerSequence" "NotificationFromManufacturerSequence"
    "InformationIssueDateTime" "InformationSummary" "ImplantRegulatoryDisapprovalCodeSequence"
    "OverallTemplateSpatialTolerance" "HPGLDocumentSequence" "HPGLDocumentID" "HPGLDocumentLabel"
    "ViewOrientationCodeSequence" "ViewOrientationModifierCodeSequence" "HPGLDocumentScaling"
    "HPGLDocument" "HPGLContourPenNumber" "HPGLPenSequence" "HPGLPenNumber" "HPGLPenLabel"
    "HPGLPenDescription" "RecommendedRotationPoint" "BoundingRectangle"
    "ImplantTemplate3DModelSurfaceNumber" "SurfaceModelDescriptionSequence" "SurfaceModelLabel"
    "SurfaceModelScalingFactor" "MaterialsCodeSequence" "CoatingMaterialsCodeSequence"
    "ImplantTypeCodeSequence" "FixationMethodCodeSequence" "MatingFeatureSetsSequence"
    "MatingFeatureSetID" "MatingFeatureSetLabel" "MatingFeatureSequence" "MatingFeatureID"
    "MatingFeatureDegreeOfFreedomSequence" "DegreeOfFreedomID" "DegreeOfFreedomType"
    "TwoDMatingFeatureCoordinatesSequence" "ReferencedHPGLDocumentID" "TwoDMatingPoint"
    "TwoDMatingAxes" "TwoDDegreeOfFreedomSequence" "ThreeDDegreeOfFreedomAxis" "RangeOfFreedom"
    "ThreeDMatingPoint" "ThreeDMatingAxes" "TwoDDegreeOfFreedomAxis" "PlanningLandmarkPointSequence"
    "PlanningLandmarkLineSequence" "PlanningLandmarkPlaneSequence" "PlanningLandmarkID"
    "PlanningLandmarkDescription" "PlanningLandmarkIdentificationCodeSequence"
    "TwoDPointCoordinatesSequence" "TwoDPointCoordinates" "ThreeDPointCoordinates"
    "TwoDLineCoordinatesSequence" "TwoDLineCoordinates" "ThreeDLineCoordinates"
    "TwoDPlaneCoordinatesSequence" "TwoDPlaneIntersection" "ThreeDPlaneOrigin" "ThreeDPlaneNormal"
    "ModelModification" "ModelMirroring" "ModelUsageCodeSequence" "ModelGroupUID"
    "RelativeURIReferenceWithinEncapsulatedDocument" "AnnotationCoordinateType"
    "AnnotationGroupSequence" "AnnotationGroupUID" "AnnotationGroupLabel"
    "AnnotationGroupDescription" "AnnotationGroupGenerationType"
    "AnnotationGroupAlgorithmIdentificationSequence" "AnnotationPropertyCategoryCodeSequence"
    "AnnotationPropertyTypeCodeSequence" "AnnotationPropertyTypeModifierCodeSequence"
    "NumberOfAnnotations" "AnnotationAppliesToAllOpticalPaths" "ReferencedOpticalPathIdentifier"
    "AnnotationAppliesToAllZPlanes" "CommonZCoordinateValue" "AnnotationIndexList"
    "GraphicAnnotationSequence" "GraphicLayer" "BoundingBoxAnnotationUnits"
    "AnchorPointAnnotationUnits" "GraphicAnnotationUnits" "UnformattedTextValue"
    "TextObjectSequence" "GraphicObjectSequence" "BoundingBoxTopLeftHandCorner"
    "BoundingBoxBottomRightHandCorner" "BoundingBoxTextHorizontalJustification" "AnchorPoint"
    "AnchorPointVisibility" "GraphicDimensions" "NumberOfGraphicPoints" "GraphicData" "GraphicType"
    "GraphicFilled" "RETIRED_ImageRotationRetired" "ImageHorizontalFlip" "ImageRotation"
    "RETIRED_DisplayedAreaTopLeftHandCornerTrial" "RETIRED_DisplayedAreaBottomRightHandCornerTrial"
    "DisplayedAreaTopLeftHandCorner" "DisplayedAreaBottomRightHandCorner"
    "DisplayedAreaSelectionSequence" "GraphicLayerSequence" "GraphicLayerOrder"
    "GraphicLayerRecommendedDisplayGrayscaleValue" "RETIRED_GraphicLayerRecommendedDisplayRGBValue"
    "GraphicLayerDescription" "ContentLabel" "ContentDescription" "PresentationCreationDate"
    "PresentationCreationTime" "ContentCreatorName" "ContentCreatorIdentificationCodeSequence"
    "AlternateContentDescriptionSequence" "PresentationSizeMode" "PresentationPixelSpacing"
    "PresentationPixelAspectRatio" "PresentationPixelMagnificationRatio" "GraphicGroupLabel"
    "GraphicGroupDescription" "CompoundGraphicSequence" "CompoundGraphicInstanceID" "FontName"
    "FontNameType" "CSSFontName" "RotationAngle" "TextStyleSequence" "LineStyleSequence"
    "FillStyleSequence" "GraphicGroupSequence" "TextColorCIELabValue" "HorizontalAlignment"
    "VerticalAlignment" "ShadowStyle" "ShadowOffsetX" "ShadowOffsetY" "ShadowColorCIELabValue"
    "Underlined" "Bold" "Italic" "PatternOnColorCIELabValue" "PatternOffColorCIELabValue"
    "LineThickness" "LineDashingStyle" "LinePattern" "FillPattern" "FillMode" "ShadowOpacity"
    "GapLength" "DiameterOfVisibility" "RotationPoint" "TickAlignment" "ShowTickLabel"
    "TickLabelAlignment" "CompoundGraphicUnits" "PatternOnOpacity" "PatternOffOpacity"
    "MajorTicksSequence" "TickPosition" "TickLabel" "CompoundGraphicType" "GraphicGroupID"
    "ShapeType" "RegistrationSequence" "MatrixRegistrationSequence" "MatrixSequence"
    "FrameOfReferenceToDisplayedCoordinateSystemTransformationMatrix"
    "FrameOfReferenceTransformationMatrixType" "RegistrationTypeCodeSequence" "FiducialDescription"
    "FiducialIdentifier" "FiducialIdentifierCodeSequence" "ContourUncertaintyRadius"
    "UsedFiducialsSequence" "GraphicCoordinatesDataSequence" "FiducialUID" "ReferencedFiducialUID"
    "FiducialSetSequence" "FiducialSequence" "FiducialsPropertyCategoryCodeSequence"
    "GraphicLayerRecommendedDisplayCIELabValue" "BlendingSequence" "RelativeOpacity"
    "ReferencedSpatialRegistrationSequence" "BlendingPosition" "PresentationDisplayCollectionUID"
    "PresentationSequenceCollectionUID" "PresentationSequencePositionIndex"
    "RenderedImageReferenceSequence" "VolumetricPresentationStateInputSequence"
    "PresentationInputType" "InputSequencePositionIndex" "Crop" "CroppingSpecificationIndex"
    "RETIRED_CompositingMethod" "VolumetricPresentationInputNumber" "ImageVolumeGeometry"
    "VolumetricPresentationInputSetUID" "VolumetricPresentationInputSetSequence" "GlobalCrop"
    "GlobalCroppingSpecificationIndex" "RenderingMethod" "VolumeCroppingSequence"
    "VolumeCroppingMethod" "BoundingBoxCrop" "ObliqueCroppingPlaneSequence" "Plane" "PlaneNormal"
    "CroppingSpecificationNumber" "MultiPlanarReconstructionStyle" "MPRThicknessType"
    "MPRSlabThickness" "MPRTopLeftHandCorner" "MPRViewWidthDirection" "MPRViewWidth"
    "NumberOfVolumetricCurvePoints" "VolumetricCurvePoints" "MPRViewHeightDirection" "MPRViewHeight"
    "RenderProjection" "ViewpointPosition" "ViewpointLookAtPoint" "ViewpointUpDirection"
    "RenderFieldOfView" "SamplingStepSize" "ShadingStyle" "AmbientReflectionIntensity"
    "LightDirection" "DiffuseReflectionIntensity" "SpecularReflectionIntensity" "Shininess"
    "PresentationStateClassificationComponentSequence" "ComponentType" "ComponentInputSequence"
    "VolumetricPresentationInputIndex" "PresentationStateCompositorComponentSequence"
    "WeightingTransferFunctionSequence" "WeightingLookupTableDescriptor" "WeightingLookupTableData"
    "VolumetricAnnotationSequence" "ReferencedStructuredContextSequence" "ReferencedContentItem"
    "VolumetricPresentationInputAnnotationSequence" "AnnotationClipping"
    "PresentationAnimationStyle" "RecommendedAnimationRate" "AnimationCurveSequence"
    "AnimationStepSize" "SwivelRange" "VolumetricCurveUpDirections" "VolumeStreamSequence"
    "RGBATransferFunctionDescription" "AdvancedBlendingSequence" "BlendingInputNumber"
    "BlendingDisplayInputSequence" "BlendingDisplaySequence" "BlendingMode" "TimeSeriesBlending"
    "GeometryForDisplay" "ThresholdSequence" "ThresholdValueSequence" "ThresholdType"
    "ThresholdValue" "HangingProtocolName" "HangingProtocolDescription" "HangingProtocolLevel"
    "HangingProtocolCreator" "HangingProtocolCreationDateTime" "HangingProtocolDefinitionSequence"
    "HangingProtocolUserIdentificationCodeSequence" "HangingProtocolUserGroupName"
    "SourceHangingProtocolSequence" "NumberOfPriorsReferenced" "ImageSetsSequence"
    "ImageSetSelectorSequence" "ImageSetSelectorUsageFlag" "SelectorAttribute" "SelectorValueNumber"
    "TimeBasedImageSetsSequence" "ImageSetNumber" "ImageSetSelectorCategory" "RelativeTime"
    "RelativeTimeUnits" "AbstractPriorValue" "AbstractPriorCodeSequence" "ImageSetLabel"
    "SelectorAttributeVR" "SelectorSequencePointer" "SelectorSequencePointerPrivateCreator"
    "SelectorAttributePrivateCreator" "SelectorAEValue" "SelectorASValue" "SelectorATValue"
    "SelectorDAValue" "SelectorCSValue" "SelectorDTValue" "SelectorISValue" "SelectorOBValue"
    "SelectorLOValue" "SelectorOFValue" "SelectorLTValue" "SelectorOWValue" "SelectorPNValue"
    "SelectorTMValue" "SelectorSHValue" "SelectorUNValue" "SelectorSTValue" "SelectorUCValue"
    "SelectorUTValue" "SelectorURValue" "SelectorDSValue" "SelectorODValue" "SelectorFDValue"
    "SelectorOLValue" "SelectorFLValue" "SelectorULValue" "SelectorUSValue" "SelectorSLValue"
    "SelectorSSValue" "SelectorUIValue" "SelectorCodeSequenceValue" "SelectorOVValue"
    "SelectorSVValue" "SelectorUVValue" "NumberOfScreens" "NominalScreenDefinitionSequence"
    "NumberOfVerticalPixels" "NumberOfHorizontalPixels" "DisplayEnvironmentSpatialPosition"
    "ScreenMinimumGrayscaleBitDepth" "ScreenMinimumColorBitDepth" "ApplicationMaximumRepaintTime"
    "DisplaySetsSequence" "DisplaySetNumber" "DisplaySetLabel" "DisplaySetPresentationGroup"
    "DisplaySetPresentationGroupDescription" "PartialDataDisplayHandling"
    "SynchronizedScrollingSequence" "DisplaySetScrollingGroup" "NavigationIndicatorSequence"
    "NavigationDisplaySet" "ReferenceDisplaySets" "ImageBoxesSequence" "ImageBoxNumber"
    "ImageBoxLayoutType" "ImageBoxTileHorizontalDimension" "ImageBoxTileVerticalDimension"
    "ImageBoxScrollDirection" "ImageBoxSmallScrollType" "ImageBoxSmallScrollAmount"
    "ImageBoxLargeScrollType" "ImageBoxLargeScrollAmount" "ImageBoxOverlapPriority"
    "CineRelativeToRealTime" "FilterOperationsSequence" "FilterByCategory"
    "FilterByAttributePresence" "FilterByOperator" "StructuredDisplayBackgroundCIELabValue"
    "EmptyImageBoxCIELabValue" "StructuredDisplayImageBoxSequence"
    "StructuredDisplayTextBoxSequence" "ReferencedFirstFrameSequence"
    "ImageBoxSynchronizationSequence" "SynchronizedImageBoxList" "TypeOfSynchronization"
    "BlendingOperationType" "ReformattingOperationType" "ReformattingThickness"
    "ReformattingInterval" "ReformattingOperationInitialViewDirection" "ThreeDRenderingType"
    "SortingOperationsSequence" "SortByCategory" "SortingDirection" "DisplaySetPatientOrientation"
    "VOIType" "PseudoColorType" "PseudoColorPaletteInstanceReferenceSequence"
    "ShowGrayscaleInverted" "ShowImageTrueSizeFlag" "ShowGraphicAnnotationFlag"
    "ShowPatientDemographicsFlag" "ShowAcquisitionTechniquesFlag"
    "DisplaySetHorizontalJustification" "DisplaySetVerticalJustification"
    "ContinuationStartMeterset" "ContinuationEndMeterset" "ProcedureStepState"
    "ProcedureStepProgressInformationSequence" "ProcedureStepProgress"
    "ProcedureStepProgressDescription" "ProcedureStepProgressParametersSequence"
    "ProcedureStepCommunicationsURISequence" "ContactURI" "ContactDisplayName"
    "ProcedureStepDiscontinuationReasonCodeSequence" "BeamTaskSequence" "BeamTaskType"
    "RETIRED_BeamOrderIndexTrial" "AutosequenceFlag" "TableTopVerticalAdjustedPosition"
    "TableTopLongitudinalAdjustedPosition" "TableTopLateralAdjustedPosition"
    "PatientSupportAdjustedAngle" "TableTopEccentricAdjustedAngle" "TableTopPitchAdjustedAngle"
    "TableTopRollAdjustedAngle" "DeliveryVerificationImageSequence" "VerificationImageTiming"
    "DoubleExposureFlag" "DoubleExposureOrdering" "RETIRED_DoubleExposureMetersetTrial"
    "RETIRED_DoubleExposureFieldDeltaTrial" "RelatedReferenceRTImageSequence"
    "GeneralMachineVerificationSequence" "ConventionalMachineVerificationSequence"
    "IonMachineVerificationSequence" "FailedAttributesSequence" "OverriddenAttributesSequence"
    "ConventionalControlPointVerificationSequence" "IonControlPointVerificationSequence"
    "AttributeOccurrenceSequence" "AttributeOccurrencePointer" "AttributeItemSelector"
    "AttributeOccurrencePrivateCreator" "SelectorSequencePointerItems"
    "ScheduledProcedureStepPriority" "WorklistLabel" "ProcedureStepLabel"
    "ScheduledProcessingParametersSequence" "PerformedProcessingParametersSequence"
    "UnifiedProcedureStepPerformedProcedureSequence" "RETIRED_RelatedProcedureStepSequence"
    "RETIRED_ProcedureStepRelationshipType" "ReplacedProcedureStepSequence" "DeletionLock"
    "ReceivingAE" "RequestingAE" "ReasonForCancellation" "SCPStatus" "SubscriptionListStatus"
    "UnifiedProcedureStepListStatus" "BeamOrderIndex" "DoubleExposureMeterset"
    "DoubleExposureFieldDelta" "BrachyTaskSequence" "ContinuationStartTotalReferenceAirKerma"
    "ContinuationEndTotalReferenceAirKerma" "ContinuationPulseNumber" "ChannelDeliveryOrderSequence"
    "ReferencedChannelNumber" "StartCumulativeTimeWeight" "EndCumulativeTimeWeight"
    "OmittedChannelSequence" "ReasonForChannelOmission" "ReasonForChannelOmissionDescription"
    "ChannelDeliveryOrderIndex" "ChannelDeliveryContinuationSequence"
    "OmittedApplicationSetupSequence" "ImplantAssemblyTemplateName" "ImplantAssemblyTemplateIssuer"
    "ImplantAssemblyTemplateVersion" "ReplacedImplantAssemblyTemplateSequence"
    "ImplantAssemblyTemplateType" "OriginalImplantAssemblyTemplateSequence"
    "DerivationImplantAssemblyTemplateSequence" "ImplantAssemblyTemplateTargetAnatomySequence"
    "ProcedureTypeCodeSequence" "SurgicalTechnique" "ComponentTypesSequence"
    "ComponentTypeCodeSequence" "ExclusiveComponentType" "MandatoryComponentType"
    "ComponentSequence" "ComponentID" "ComponentAssemblySequence" "Component1ReferencedID"
    "Component1ReferencedMatingFeatureSetID" "Component1ReferencedMatingFeatureID"
    "Component2ReferencedID" "Component2ReferencedMatingFeatureSetID"
    "Component2ReferencedMatingFeatureID" "ImplantTemplateGroupName"
    "ImplantTemplateGroupDescription" "ImplantTemplateGroupIssuer" "ImplantTemplateGroupVersion"
    "ReplacedImplantTemplateGroupSequence" "ImplantTemplateGroupTargetAnatomySequence"
    "ImplantTemplateGroupMembersSequence" "ImplantTemplateGroupMemberID"
    "ThreeDImplantTemplateGroupMemberMatchingPoint" "ThreeDImplantTemplateGroupMemberMatchingAxes"
    "ImplantTemplateGroupMemberMatching2DCoordinatesSequence"
    "TwoDImplantTemplateGroupMemberMatchingPoint" "TwoDImplantTemplateGroupMemberMatchingAxes"
    "ImplantTemplateGroupVariationDimensionSequence" "ImplantTemplateGroupVariationDimensionName"
    "ImplantTemplateGroupVariationDimensionRankSequence" "ReferencedImplantTemplateGroupMemberID"
    "ImplantTemplateGroupVariationDimensionRank" "SurfaceScanAcquisitionTypeCodeSequence"
    "SurfaceScanModeCodeSequence" "RegistrationMethodCodeSequence" "ShotDurationTime"
    "ShotOffsetTime" "SurfacePointPresentationValueData" "SurfacePointColorCIELabValueData"
    "UVMappingSequence" "TextureLabel" "UValueData" "VValueData" "ReferencedTextureSequence"
    "ReferencedSurfaceDataSequence" "AssessmentSummary" "AssessmentSummaryDescription"
    "AssessedSOPInstanceSequence" "ReferencedComparisonSOPInstanceSequence"
    "NumberOfAssessmentObservations" "AssessmentObservationsSequence" "ObservationSignificance"
    "ObservationDescription" "StructuredConstraintObservationSequence"
    "AssessedAttributeValueSequence" "AssessmentSetID" "AssessmentRequesterSequence"
    "SelectorAttributeName" "SelectorAttributeKeyword" "AssessmentTypeCodeSequence"
    "ObservationBasisCodeSequence" "AssessmentLabel" "ConstraintType"
    "SpecificationSelectionGuidance" "ConstraintValueSequence" "RecommendedDefaultValueSequence"
    "ConstraintViolationSignificance" "ConstraintViolationCondition" "ModifiableConstraintFlag"
    "StorageMediaFileSetID" "StorageMediaFileSetUID" "IconImageSequence" "RETIRED_TopicTitle"
    "RETIRED_TopicSubject" "RETIRED_TopicAuthor" "RETIRED_TopicKeywords" "SOPInstanceStatus"
    "SOPAuthorizationDateTime" "SOPAuthorizationComment" "AuthorizationEquipmentCertificationNumber"
    "MACIDNumber" "MACCalculationTransferSyntaxUID" "MACAlgorithm" "DataElementsSigned"
    "DigitalSignatureUID" "DigitalSignatureDateTime" "CertificateType" "CertificateOfSigner"
    "Signature" "CertifiedTimestampType" "CertifiedTimestamp" "DigitalSignaturePurposeCodeSequence"
    "ReferencedDigitalSignatureSequence" "ReferencedSOPInstanceMACSequence" "MAC"
    "EncryptedAttributesSequence" "EncryptedContentTransferSyntaxUID" "EncryptedContent"
    "ModifiedAttributesSequence" "NonconformingModifiedAttributesSequence"
    "NonconformingDataElementValue" "OriginalAttributesSequence" "AttributeModificationDateTime"
    "ModifyingSystem" "SourceOfPreviousValues" "ReasonForTheAttributeModification"
    "InstanceOriginStatus" "RETIRED_EscapeTriplet" "RETIRED_RunLengthTriplet"
    "RETIRED_HuffmanTableSize" "RETIRED_HuffmanTableTriplet" "RETIRED_ShiftTableSize"
    "RETIRED_ShiftTableTriplet" "RETIRED_ZonalMap" "NumberOfCopies" "PrinterConfigurationSequence"
    "PrintPriority" "MediumType" "FilmDestination" "FilmSessionLabel" "MemoryAllocation"
    "MaximumMemoryAllocation" "RETIRED_ColorImagePrintingFlag" "RETIRED_CollationFlag"
    "RETIRED_AnnotationFlag" "RETIRED_ImageOverlayFlag" "RETIRED_PresentationLUTFlag"
    "RETIRED_ImageBoxPresentationLUTFlag" "MemoryBitDepth" "PrintingBitDepth"
    "MediaInstalledSequence" "OtherMediaAvailableSequence" "SupportedImageDisplayFormatsSequence"
    "ReferencedFilmBoxSequence" "RETIRED_ReferencedStoredPrintSequence" "ImageDisplayFormat"
    "AnnotationDisplayFormatID" "FilmOrientation" "FilmSizeID" "PrinterResolutionID"
    "DefaultPrinterResolutionID" "MagnificationType" "SmoothingType" "DefaultMagnificationType"
    "OtherMagnificationTypesAvailable" "DefaultSmoothingType" "OtherSmoothingTypesAvailable"
    "BorderDensity" "EmptyImageDensity" "MinDensity" "MaxDensity" "Trim" "ConfigurationInformation"
    "ConfigurationInformationDescription" "MaximumCollatedFilms" "Illumination"
    "ReflectedAmbientLight" "PrinterPixelSpacing" "ReferencedFilmSessionSequence"
    "ReferencedImageBoxSequence" "ReferencedBasicAnnotationBoxSequence" "ImageBoxPosition"
    "Polarity" "RequestedImageSize" "RequestedDecimateCropBehavior" "RequestedResolutionID"
    "RequestedImageSizeFlag" "DecimateCropResult" "BasicGrayscaleImageSequence"
    "BasicColorImageSequence" "RETIRED_ReferencedImageOverlayBoxSequence"
    "RETIRED_ReferencedVOILUTBoxSequence" "AnnotationPosition" "TextString"
    "RETIRED_ReferencedOverlayPlaneSequence" "RETIRED_ReferencedOverlayPlaneGroups"
    "RETIRED_OverlayPixelDataSequence" "RETIRED_OverlayMagnificationType"
    "RETIRED_OverlaySmoothingType" "RETIRED_OverlayOrImageMagnification"
    "RETIRED_MagnifyToNumberOfColumns" "RETIRED_OverlayForegroundDensity"
    "RETIRED_OverlayBackgroundDensity" "RETIRED_OverlayMode" "RETIRED_ThresholdDensity"
    "RETIRED_ReferencedImageBoxSequenceRetired" "PresentationLUTSequence" "PresentationLUTShape"
    "ReferencedPresentationLUTSequence" "RETIRED_PrintJobID" "ExecutionStatus" "ExecutionStatusInfo"
    "CreationDate" "CreationTime" "Originator" "DestinationAE" "OwnerID" "NumberOfFilms"
    "RETIRED_ReferencedPrintJobSequencePullStoredPrint" "PrinterStatus" "PrinterStatusInfo"
    "PrinterName" "RETIRED_PrintQueueID" "RETIRED_QueueStatus" "RETIRED_PrintJobDescriptionSequence"
    "RETIRED_ReferencedPrintJobSequence" "RETIRED_PrintManagementCapabilitiesSequence"
    "RETIRED_PrinterCharacteristicsSequence" "RETIRED_FilmBoxContentSequence"
    "RETIRED_ImageBoxContentSequence" "RETIRED_AnnotationContentSequence"
    "RETIRED_ImageOverlayBoxContentSequence" "RETIRED_PresentationLUTContentSequence"
    "ProposedStudySequence" "OriginalImageSequence" "LabelUsingInformationExtractedFromInstances"
    "LabelText" "LabelStyleSelection" "MediaDisposition" "BarcodeValue" "BarcodeSymbology"
    "AllowMediaSplitting" "IncludeNonDICOMObjects" "IncludeDisplayApplication"
    "PreserveCompositeInstancesAfterMediaCreation" "TotalNumberOfPiecesOfMediaCreated"
    "RequestedMediaApplicationProfile" "ReferencedStorageMediaSequence" "FailureAttributes"
    "AllowLossyCompression" "RequestPriority" "RTImageLabel" "RTImageName" "RTImageDescription"
    "ReportedValuesOrigin" "RTImagePlane" "XRayImageReceptorTranslation" "XRayImageReceptorAngle"
    "RTImageOrientation" "ImagePlanePixelSpacing" "RTImagePosition" "RadiationMachineName"
    "RadiationMachineSAD" "RadiationMachineSSD" "RTImageSID" "SourceToReferenceObjectDistance"
    "FractionNumber" "ExposureSequence" "MetersetExposure" "DiaphragmPosition" "FluenceMapSequence"
    "FluenceDataSource" "FluenceDataScale" "PrimaryFluenceModeSequence" "FluenceMode"
    "FluenceModeID" "DVHType" "DoseUnits" "DoseType" "SpatialTransformOfDose" "DoseComment"
    "NormalizationPoint" "DoseSummationType" "GridFrameOffsetVector" "DoseGridScaling"
    "RTDoseROISequence" "DoseValue" "TissueHeterogeneityCorrection" "DVHNormalizationPoint"
    "DVHNormalizationDoseValue" "DVHSequence" "DVHDoseScaling" "DVHVolumeUnits" "DVHNumberOfBins"
    "DVHData" "DVHReferencedROISequence" "DVHROIContributionType" "DVHMinimumDose" "DVHMaximumDose"
    "DVHMeanDose" "StructureSetLabel" "StructureSetName" "StructureSetDescription"
    "StructureSetDate" "StructureSetTime" "ReferencedFrameOfReferenceSequence"
    "RTReferencedStudySequence" "RTReferencedSeriesSequence" "ContourImageSequence"
    "PredecessorStructureSetSequence" "StructureSetROISequence" "ROINumber"
    "ReferencedFrameOfReferenceUID" "ROIName" "ROIDescription" "ROIDisplayColor" "ROIVolume"
    "RTRelatedROISequence" "RTROIRelationship" "ROIGenerationAlgorithm"
    "ROIDerivationAlgorithmIdentificationSequence" "ROIGenerationDescription" "ROIContourSequence"
    "ContourSequence" "ContourGeometricType" "RETIRED_ContourSlabThickness"
    "RETIRED_ContourOffsetVector" "NumberOfContourPoints" "ContourNumber" "RETIRED_AttachedContours"
    "SourcePixelPlanesCharacteristicsSequence" "ContourData" "RTROIObservationsSequence"
    "ObservationNumber" "ReferencedROINumber" "ROIObservationLabel"
    "RTROIIdentificationCodeSequence" "ROIObservationDescription" "RelatedRTROIObservationsSequence"
    "RTROIInterpretedType" "ROIInterpreter" "ROIPhysicalPropertiesSequence" "ROIPhysicalProperty"
    "ROIPhysicalPropertyValue" "ROIElementalCompositionSequence"
    "ROIElementalCompositionAtomicNumber" "ROIElementalCompositionAtomicMassFraction"
    "RETIRED_AdditionalRTROIIdentificationCodeSequence"
    "RETIRED_FrameOfReferenceRelationshipSequence" "RETIRED_RelatedFrameOfReferenceUID"
    "RETIRED_FrameOfReferenceTransformationType" "FrameOfReferenceTransformationMatrix"
    "FrameOfReferenceTransformationComment" "PatientLocationCoordinatesSequence"
    "PatientLocationCoordinatesCodeSequence" "PatientSupportPositionSequence"
    "MeasuredDoseReferenceSequence" "MeasuredDoseDescription" "MeasuredDoseType" "MeasuredDoseValue"
    "TreatmentSessionBeamSequence" "TreatmentSessionIonBeamSequence" "CurrentFractionNumber"
    "TreatmentControlPointDate" "TreatmentControlPointTime" "TreatmentTerminationStatus"
    "TreatmentTerminationCode" "TreatmentVerificationStatus" "ReferencedTreatmentRecordSequence"
    "SpecifiedPrimaryMeterset" "SpecifiedSecondaryMeterset" "DeliveredPrimaryMeterset"
    "DeliveredSecondaryMeterset" "SpecifiedTreatmentTime" "DeliveredTreatmentTime"
    "ControlPointDeliverySequence" "IonControlPointDeliverySequence" "SpecifiedMeterset"
    "DeliveredMeterset" "MetersetRateSet" "MetersetRateDelivered" "ScanSpotMetersetsDelivered"
    "DoseRateDelivered" "TreatmentSummaryCalculatedDoseReferenceSequence"
    "CumulativeDoseToDoseReference" "FirstTreatmentDate" "MostRecentTreatmentDate"
    "NumberOfFractionsDelivered" "OverrideSequence" "ParameterSequencePointer"
    "OverrideParameterPointer" "ParameterItemIndex" "MeasuredDoseReferenceNumber" "ParameterPointer"
    "OverrideReason" "ParameterValueNumber" "CorrectedParameterSequence" "CorrectionValue"
    "CalculatedDoseReferenceSequence" "CalculatedDoseReferenceNumber"
    "CalculatedDoseReferenceDescription" "CalculatedDoseReferenceDoseValue" "StartMeterset"
    "EndMeterset" "ReferencedMeasuredDoseReferenceSequence" "ReferencedMeasuredDoseReferenceNumber"
    "ReferencedCalculatedDoseReferenceSequence" "ReferencedCalculatedDoseReferenceNumber"
    "BeamLimitingDeviceLeafPairsSequence" "RecordedWedgeSequence" "RecordedCompensatorSequence"
    "RecordedBlockSequence" "RecordedBlockSlabSequence"
    "TreatmentSummaryMeasuredDoseReferenceSequence" "RecordedSnoutSequence"
    "RecordedRangeShifterSequence" "RecordedLateralSpreadingDeviceSequence"
    "RecordedRangeModulatorSequence" "RecordedSourceSequence" "SourceSerialNumber"
    "TreatmentSessionApplicationSetupSequence" "ApplicationSetupCheck"
    "RecordedBrachyAccessoryDeviceSequence" "ReferencedBrachyAccessoryDeviceNumber"
    "RecordedChannelSequence" "SpecifiedChannelTotalTime" "DeliveredChannelTotalTime"
    "SpecifiedNumberOfPulses" "DeliveredNumberOfPulses" "SpecifiedPulseRepetitionInterval"
    "DeliveredPulseRepetitionInterval" "RecordedSourceApplicatorSequence"
    "ReferencedSourceApplicatorNumber" "RecordedChannelShieldSequence"
    "ReferencedChannelShieldNumber" "BrachyControlPointDeliveredSequence" "SafePositionExitDate"
    "SafePositionExitTime" "SafePositionReturnDate" "SafePositionReturnTime"
    "PulseSpecificBrachyControlPointDeliveredSequence" "PulseNumber"
    "BrachyPulseControlPointDeliveredSequence" "CurrentTreatmentStatus" "TreatmentStatusComment"
    "FractionGroupSummarySequence" "ReferencedFractionNumber" "FractionGroupType"
    "BeamStopperPosition" "FractionStatusSummarySequence" "TreatmentDate" "TreatmentTime"
    "RTPlanLabel" "RTPlanName" "RTPlanDescription" "RTPlanDate" "RTPlanTime" "TreatmentProtocols"
    "PlanIntent" "RETIRED_TreatmentSites" "RTPlanGeometry" "PrescriptionDescription"
    "DoseReferenceSequence" "DoseReferenceNumber" "DoseReferenceUID" "DoseReferenceStructureType"
    "NominalBeamEnergyUnit" "DoseReferenceDescription" "DoseReferencePointCoordinates"
    "NominalPriorDose" "DoseReferenceType" "ConstraintWeight" "DeliveryWarningDose"
    "DeliveryMaximumDose" "TargetMinimumDose" "TargetPrescriptionDose" "TargetMaximumDose"
    "TargetUnderdoseVolumeFraction" "OrganAtRiskFullVolumeDose" "OrganAtRiskLimitDose"
    "OrganAtRiskMaximumDose" "OrganAtRiskOverdoseVolumeFraction" "ToleranceTableSequence"
    "ToleranceTableNumber" "ToleranceTableLabel" "GantryAngleTolerance"
    "BeamLimitingDeviceAngleTolerance" "BeamLimitingDeviceToleranceSequence"
    "BeamLimitingDevicePositionTolerance" "SnoutPositionTolerance" "PatientSupportAngleTolerance"
    "TableTopEccentricAngleTolerance" "TableTopPitchAngleTolerance" "TableTopRollAngleTolerance"
    "TableTopVerticalPositionTolerance" "TableTopLongitudinalPositionTolerance"
    "TableTopLateralPositionTolerance" "RTPlanRelationship" "FractionGroupSequence"
    "FractionGroupNumber" "FractionGroupDescription" "NumberOfFractionsPlanned"
    "NumberOfFractionPatternDigitsPerDay" "RepeatFractionCycleLength" "FractionPattern"
    "NumberOfBeams" "RETIRED_BeamDoseSpecificationPoint" "ReferencedDoseReferenceUID" "BeamDose"
    "BeamMeterset" "BeamDosePointDepth" "BeamDosePointEquivalentDepth" "BeamDosePointSSD"
    "BeamDoseMeaning" "BeamDoseVerificationControlPointSequence" "RETIRED_AverageBeamDosePointDepth"
    "RETIRED_AverageBeamDosePointEquivalentDepth" "RETIRED_AverageBeamDosePointSSD" "BeamDoseType"
    "AlternateBeamDose" "AlternateBeamDoseType" "DepthValueAveragingFlag"
    "BeamDosePointSourceToExternalContourDistance" "NumberOfBrachyApplicationSetups"
    "BrachyApplicationSetupDoseSpecificationPoint" "BrachyApplicationSetupDose" "BeamSequence"
    "TreatmentMachineName" "PrimaryDosimeterUnit" "SourceAxisDistance" "BeamLimitingDeviceSequence"
    "RTBeamLimitingDeviceType" "SourceToBeamLimitingDeviceDistance"
    "IsocenterToBeamLimitingDeviceDistance" "NumberOfLeafJawPairs" "LeafPositionBoundaries"
    "BeamNumber" "BeamName" "BeamDescription" "BeamType" "BeamDeliveryDurationLimit" "RadiationType"
    "HighDoseTechniqueType" "ReferenceImageNumber" "PlannedVerificationImageSequence"
    "ImagingDeviceSpecificAcquisitionParameters" "TreatmentDeliveryType" "NumberOfWedges"
    "WedgeSequence" "WedgeNumber" "WedgeType" "WedgeID" "WedgeAngle" "WedgeFactor"
    "TotalWedgeTrayWaterEquivalentThickness" "WedgeOrientation" "IsocenterToWedgeTrayDistance"
    "SourceToWedgeTrayDistance" "WedgeThinEdgePosition" "BolusID" "BolusDescription"
    "EffectiveWedgeAngle" "NumberOfCompensators" "MaterialID" "TotalCompensatorTrayFactor"
    "CompensatorSequence" "CompensatorNumber" "CompensatorID" "SourceToCompensatorTrayDistance"
    "CompensatorRows" "CompensatorColumns" "CompensatorPixelSpacing" "CompensatorPosition"
    "CompensatorTransmissionData" "CompensatorThicknessData" "NumberOfBoli" "CompensatorType"
    "CompensatorTrayID" "NumberOfBlocks" "TotalBlockTrayFactor"
    "TotalBlockTrayWaterEquivalentThickness" "BlockSequence" "BlockTrayID"
    "SourceToBlockTrayDistance" "IsocenterToBlockTrayDistance" "BlockType" "AccessoryCode"
    "BlockDivergence" "BlockMountingPosition" "BlockNumber" "BlockName" "BlockThickness"
    "BlockTransmission" "BlockNumberOfPoints" "BlockData" "ApplicatorSequence" "ApplicatorID"
    "ApplicatorType" "ApplicatorDescription" "CumulativeDoseReferenceCoefficient"
    "FinalCumulativeMetersetWeight" "NumberOfControlPoints" "ControlPointSequence"
    "ControlPointIndex" "NominalBeamEnergy" "DoseRateSet" "WedgePositionSequence" "WedgePosition"
    "BeamLimitingDevicePositionSequence" "LeafJawPositions" "GantryAngle" "GantryRotationDirection"
    "BeamLimitingDeviceAngle" "BeamLimitingDeviceRotationDirection" "PatientSupportAngle"
    "PatientSupportRotationDirection" "TableTopEccentricAxisDistance" "TableTopEccentricAngle"
    "TableTopEccentricRotationDirection" "TableTopVerticalPosition" "TableTopLongitudinalPosition"
    "TableTopLateralPosition" "IsocenterPosition" "SurfaceEntryPoint" "SourceToSurfaceDistance"
    "AverageBeamDosePointSourceToExternalContourDistance" "SourceToExternalContourDistance"
    "ExternalContourEntryPoint" "CumulativeMetersetWeight" "TableTopPitchAngle"
    "TableTopPitchRotationDirection" "TableTopRollAngle" "TableTopRollRotationDirection"
    "HeadFixationAngle" "GantryPitchAngle" "GantryPitchRotationDirection"
    "GantryPitchAngleTolerance" "FixationEye" "ChairHeadFramePosition" "HeadFixationAngleTolerance"
    "ChairHeadFramePositionTolerance" "FixationLightAzimuthalAngleTolerance"
    "FixationLightPolarAngleTolerance" "PatientSetupSequence" "PatientSetupNumber"
    "PatientSetupLabel" "PatientAdditionalPosition" "FixationDeviceSequence" "FixationDeviceType"
    "FixationDeviceLabel" "FixationDeviceDescription" "FixationDevicePosition"
    "FixationDevicePitchAngle" "FixationDeviceRollAngle" "ShieldingDeviceSequence"
    "ShieldingDeviceType" "ShieldingDeviceLabel" "ShieldingDeviceDescription"
    "ShieldingDevicePosition" "SetupTechnique" "SetupTechniqueDescription" "SetupDeviceSequence"
    "SetupDeviceType" "SetupDeviceLabel" "SetupDeviceDescription" "SetupDeviceParameter"
    "SetupReferenceDescription" "TableTopVerticalSetupDisplacement"
    "TableTopLongitudinalSetupDisplacement" "TableTopLateralSetupDisplacement"
    "BrachyTreatmentTechnique" "BrachyTreatmentType" "TreatmentMachineSequence" "SourceSequence"
    "SourceNumber" "SourceType" "SourceManufacturer" "ActiveSourceDiameter" "ActiveSourceLength"
    "SourceModelID" "SourceDescription" "SourceEncapsulationNominalThickness"
    "SourceEncapsulationNominalTransmission" "SourceIsotopeName" "SourceIsotopeHalfLife"
    "SourceStrengthUnits" "ReferenceAirKermaRate" "SourceStrength" "SourceStrengthReferenceDate"
    "SourceStrengthReferenceTime" "ApplicationSetupSequence" "ApplicationSetupType"
    "ApplicationSetupNumber" "ApplicationSetupName" "ApplicationSetupManufacturer" "TemplateNumber"
    "TemplateType" "TemplateName" "TotalReferenceAirKerma" "BrachyAccessoryDeviceSequence"
    "BrachyAccessoryDeviceNumber" "BrachyAccessoryDeviceID" "BrachyAccessoryDeviceType"
    "BrachyAccessoryDeviceName" "BrachyAccessoryDeviceNominalThickness"
    "BrachyAccessoryDeviceNominalTransmission" "ChannelEffectiveLength" "ChannelInnerLength"
    "AfterloaderChannelID" "SourceApplicatorTipLength" "ChannelSequence" "ChannelNumber"
    "ChannelLength" "ChannelTotalTime" "SourceMovementType" "NumberOfPulses"
    "PulseRepetitionInterval" "SourceApplicatorNumber" "SourceApplicatorID" "SourceApplicatorType"
    "SourceApplicatorName" "SourceApplicatorLength" "SourceApplicatorManufacturer"
    "SourceApplicatorWallNominalThickness" "SourceApplicatorWallNominalTransmission"
    "SourceApplicatorStepSize" "ApplicatorShapeReferencedROINumber" "TransferTubeNumber"
    "TransferTubeLength" "ChannelShieldSequence" "ChannelShieldNumber" "ChannelShieldID"
    "ChannelShieldName" "ChannelShieldNominalThickness" "ChannelShieldNominalTransmission"
    "FinalCumulativeTimeWeight" "BrachyControlPointSequence" "ControlPointRelativePosition"
    "ControlPoint3DPosition" "CumulativeTimeWeight" "CompensatorDivergence"
    "CompensatorMountingPosition" "SourceToCompensatorDistance"
    "TotalCompensatorTrayWaterEquivalentThickness" "IsocenterToCompensatorTrayDistance"
    "CompensatorColumnOffset" "IsocenterToCompensatorDistances"
    "CompensatorRelativeStoppingPowerRatio" "CompensatorMillingToolDiameter"
    "IonRangeCompensatorSequence" "CompensatorDescription" "RadiationMassNumber"
    "RadiationAtomicNumber" "RadiationChargeState" "ScanMode" "ModulatedScanModeType"
    "VirtualSourceAxisDistances" "SnoutSequence" "SnoutPosition" "SnoutID" "NumberOfRangeShifters"
    "RangeShifterSequence" "RangeShifterNumber" "RangeShifterID" "RangeShifterType"
    "RangeShifterDescription" "NumberOfLateralSpreadingDevices" "LateralSpreadingDeviceSequence"
    "LateralSpreadingDeviceNumber" "LateralSpreadingDeviceID" "LateralSpreadingDeviceType"
    "LateralSpreadingDeviceDescription" "LateralSpreadingDeviceWaterEquivalentThickness"
    "NumberOfRangeModulators" "RangeModulatorSequence" "RangeModulatorNumber" "RangeModulatorID"
    "RangeModulatorType" "RangeModulatorDescription" "BeamCurrentModulationID" "PatientSupportType"
    "PatientSupportID" "PatientSupportAccessoryCode" "TrayAccessoryCode"
    "FixationLightAzimuthalAngle" "FixationLightPolarAngle" "MetersetRate"
    "RangeShifterSettingsSequence" "RangeShifterSetting" "IsocenterToRangeShifterDistance"
    "RangeShifterWaterEquivalentThickness" "LateralSpreadingDeviceSettingsSequence"
    "LateralSpreadingDeviceSetting" "IsocenterToLateralSpreadingDeviceDistance"
    "RangeModulatorSettingsSequence" "RangeModulatorGatingStartValue"
    "RangeModulatorGatingStopValue" "RangeModulatorGatingStartWaterEquivalentThickness"
    "RangeModulatorGatingStopWaterEquivalentThickness" "IsocenterToRangeModulatorDistance"
    "ScanSpotTimeOffset" "ScanSpotTuneID" "ScanSpotPrescribedIndices" "NumberOfScanSpotPositions"
    "ScanSpotReordered" "ScanSpotPositionMap" "ScanSpotReorderingAllowed" "ScanSpotMetersetWeights"
    "ScanningSpotSize" "ScanSpotSizesDelivered" "NumberOfPaintings" "IonToleranceTableSequence"
    "IonBeamSequence" "IonBeamLimitingDeviceSequence" "IonBlockSequence" "IonControlPointSequence"
    "IonWedgeSequence" "IonWedgePositionSequence" "ReferencedSetupImageSequence" "SetupImageComment"
    "MotionSynchronizationSequence" "ControlPointOrientation" "GeneralAccessorySequence"
    "GeneralAccessoryID" "GeneralAccessoryDescription" "GeneralAccessoryType"
    "GeneralAccessoryNumber" "SourceToGeneralAccessoryDistance"
    "IsocenterToGeneralAccessoryDistance" "ApplicatorGeometrySequence" "ApplicatorApertureShape"
    "ApplicatorOpening" "ApplicatorOpeningX" "ApplicatorOpeningY"
    "SourceToApplicatorMountingPositionDistance" "NumberOfBlockSlabItems" "BlockSlabSequence"
    "BlockSlabThickness" "BlockSlabNumber" "DeviceMotionControlSequence" "DeviceMotionExecutionMode"
    "DeviceMotionObservationMode" "DeviceMotionParameterCodeSequence" "DistalDepthFraction"
    "DistalDepth" "NominalRangeModulationFractions" "NominalRangeModulatedRegionDepths"
    "DepthDoseParametersSequence" "DeliveredDepthDoseParametersSequence"
    "DeliveredDistalDepthFraction" "DeliveredDistalDepth" "DeliveredNominalRangeModulationFractions"
    "DeliveredNominalRangeModulatedRegionDepths" "DeliveredReferenceDoseDefinition"
    "ReferenceDoseDefinition" "RTControlPointIndex" "RadiationGenerationModeIndex"
    "ReferencedDefinedDeviceIndex" "RadiationDoseIdentificationIndex" "NumberOfRTControlPoints"
    "ReferencedRadiationGenerationModeIndex" "TreatmentPositionIndex" "ReferencedDeviceIndex"
    "TreatmentPositionGroupLabel" "TreatmentPositionGroupUID" "TreatmentPositionGroupSequence"
    "ReferencedTreatmentPositionIndex" "ReferencedRadiationDoseIdentificationIndex"
    "RTAccessoryHolderWaterEquivalentThickness" "ReferencedRTAccessoryHolderDeviceIndex"
    "RTAccessoryHolderSlotExistenceFlag" "RTAccessoryHolderSlotSequence" "RTAccessoryHolderSlotID"
    "RTAccessoryHolderSlotDistance" "RTAccessorySlotDistance" "RTAccessoryHolderDefinitionSequence"
    "RTAccessoryDeviceSlotID" "RTRadiationSequence" "RadiationDoseSequence"
    "RadiationDoseIdentificationSequence" "RadiationDoseIdentificationLabel" "ReferenceDoseType"
    "PrimaryDoseValueIndicator" "DoseValuesSequence" "DoseValuePurpose"
    "ReferenceDosePointCoordinates" "RadiationDoseValuesParametersSequence"
    "MetersetToDoseMappingSequence" "ExpectedInVivoMeasurementValuesSequence"
    "ExpectedInVivoMeasurementValueIndex" "RadiationDoseInVivoMeasurementLabel"
    "RadiationDoseCentralAxisDisplacement" "RadiationDoseValue" "RadiationDoseSourceToSkinDistance"
    "RadiationDoseMeasurementPointCoordinates" "RadiationDoseSourceToExternalContourDistance"
    "RTToleranceSetSequence" "RTToleranceSetLabel" "AttributeToleranceValuesSequence"
    "ToleranceValue" "PatientSupportPositionToleranceSequence" "TreatmentTimeLimit"
    "CArmPhotonElectronControlPointSequence" "ReferencedRTRadiationSequence"
    "ReferencedRTInstanceSequence" "RETIRED_ReferencedRTPatientSetupSequence"
    "SourceToPatientSurfaceDistance" "TreatmentMachineSpecialModeCodeSequence"
    "IntendedNumberOfFractions" "RTRadiationSetIntent"
    "RTRadiationPhysicalAndGeometricContentDetailFlag" "RTRecordFlag"
    "TreatmentDeviceIdentificationSequence" "ReferencedRTPhysicianIntentSequence"
    "CumulativeMeterset" "DeliveryRate" "DeliveryRateUnitSequence" "TreatmentPositionSequence"
    "RadiationSourceAxisDistance" "NumberOfRTBeamLimitingDevices"
    "RTBeamLimitingDeviceProximalDistance" "RTBeamLimitingDeviceDistalDistance"
    "ParallelRTBeamDelimiterDeviceOrientationLabelCodeSequence" "BeamModifierOrientationAngle"
    "FixedRTBeamDelimiterDeviceSequence" "ParallelRTBeamDelimiterDeviceSequence"
    "NumberOfParallelRTBeamDelimiters" "ParallelRTBeamDelimiterBoundaries"
    "ParallelRTBeamDelimiterPositions" "RTBeamLimitingDeviceOffset"
    "RTBeamDelimiterGeometrySequence" "RTBeamLimitingDeviceDefinitionSequence"
    "ParallelRTBeamDelimiterOpeningMode" "ParallelRTBeamDelimiterLeafMountingSide"
    "RETIRED_PatientSetupUID" "WedgeDefinitionSequence" "RadiationBeamWedgeAngle"
    "RadiationBeamWedgeThinEdgeDistance" "RadiationBeamEffectiveWedgeAngle" "NumberOfWedgePositions"
    "RTBeamLimitingDeviceOpeningSequence" "NumberOfRTBeamLimitingDeviceOpenings"
    "RadiationDosimeterUnitSequence" "RTDeviceDistanceReferenceLocationCodeSequence"
    "RadiationDeviceConfigurationAndCommissioningKeySequence"
    "PatientSupportPositionParameterSequence" "PatientSupportPositionSpecificationMethod"
    "PatientSupportPositionDeviceParameterSequence" "DeviceOrderIndex"
    "PatientSupportPositionParameterOrderIndex" "PatientSupportPositionDeviceToleranceSequence"
    "PatientSupportPositionToleranceOrderIndex" "CompensatorDefinitionSequence"
    "CompensatorMapOrientation" "CompensatorProximalThicknessMap" "CompensatorDistalThicknessMap"
    "CompensatorBasePlaneOffset" "CompensatorShapeFabricationCodeSequence"
    "CompensatorShapeSequence" "RadiationBeamCompensatorMillingToolDiameter"
    "BlockDefinitionSequence" "BlockEdgeData" "BlockOrientation" "RadiationBeamBlockThickness"
    "RadiationBeamBlockSlabThickness" "BlockEdgeDataSequence" "NumberOfRTAccessoryHolders"
    "GeneralAccessoryDefinitionSequence" "NumberOfGeneralAccessories" "BolusDefinitionSequence"
    "NumberOfBoluses" "EquipmentFrameOfReferenceUID" "EquipmentFrameOfReferenceDescription"
    "EquipmentReferencePointCoordinatesSequence" "EquipmentReferencePointCodeSequence"
    "RTBeamLimitingDeviceAngle" "SourceRollAngle" "RadiationGenerationModeSequence"
    "RadiationGenerationModeLabel" "RadiationGenerationModeDescription"
    "RadiationGenerationModeMachineCodeSequence" "RadiationTypeCodeSequence" "NominalEnergy"
    "MinimumNominalEnergy" "MaximumNominalEnergy" "RadiationFluenceModifierCodeSequence"
    "EnergyUnitCodeSequence" "NumberOfRadiationGenerationModes" "PatientSupportDevicesSequence"
    "NumberOfPatientSupportDevices" "RTBeamModifierDefinitionDistance" "BeamAreaLimitSequence"
    "ReferencedRTPrescriptionSequence" "TreatmentSessionUID" "RTRadiationUsage"
    "ReferencedRTRadiationSetSequence" "ReferencedRTRadiationRecordSequence"
    "RTRadiationSetDeliveryNumber" "ClinicalFractionNumber" "RTTreatmentFractionCompletionStatus"
    "RTRadiationSetUsage" "TreatmentDeliveryContinuationFlag" "TreatmentRecordContentOrigin"
    "RTTreatmentTerminationStatus" "RTTreatmentTerminationReasonCodeSequence"
    "MachineSpecificTreatmentTerminationCodeSequence" "RTRadiationSalvageRecordControlPointSequence"
    "StartingMetersetValueKnownFlag" "TreatmentTerminationDescription"
    "TreatmentToleranceViolationSequence" "TreatmentToleranceViolationCategory"
    "TreatmentToleranceViolationAttributeSequence" "TreatmentToleranceViolationDescription"
    "TreatmentToleranceViolationIdentification" "TreatmentToleranceViolationDateTime"
    "RecordedRTControlPointDateTime" "ReferencedRadiationRTControlPointIndex"
    "AlternateValueSequence" "ConfirmationSequence" "InterlockSequence" "InterlockDateTime"
    "InterlockDescription" "InterlockOriginatingDeviceSequence" "InterlockCodeSequence"
    "InterlockResolutionCodeSequence" "InterlockResolutionUserSequence" "OverrideDateTime"
    "TreatmentToleranceViolationTypeCodeSequence" "TreatmentToleranceViolationCauseCodeSequence"
    "MeasuredMetersetToDoseMappingSequence" "ReferencedExpectedInVivoMeasurementValueIndex"
    "DoseMeasurementDeviceCodeSequence" "AdditionalParameterRecordingInstanceSequence"
    "InterlockOriginDescription" "RTPatientPositionScopeSequence"
    "ReferencedTreatmentPositionGroupUID" "RadiationOrderIndex" "OmittedRadiationSequence"
    "ReasonForOmissionCodeSequence" "RTDeliveryStartPatientPositionSequence"
    "RTTreatmentPreparationPatientPositionSequence" "ReferencedRTTreatmentPreparationSequence"
    "ReferencedPatientSetupPhotoSequence" "PatientTreatmentPreparationMethodCodeSequence"
    "PatientTreatmentPreparationProcedureParameterDescription"
    "PatientTreatmentPreparationDeviceSequence" "PatientTreatmentPreparationProcedureSequence"
    "PatientTreatmentPreparationProcedureCodeSequence"
    "PatientTreatmentPreparationMethodDescription"
    "PatientTreatmentPreparationProcedureParameterSequence" "PatientSetupPhotoDescription"
    "PatientTreatmentPreparationProcedureIndex" "ReferencedPatientSetupProcedureIndex"
    "RTRadiationTaskSequence" "RTPatientPositionDisplacementSequence" "RTPatientPositionSequence"
    "DisplacementReferenceLabel" "DisplacementMatrix" "PatientSupportDisplacementSequence"
    "DisplacementReferenceLocationCodeSequence" "RTRadiationSetDeliveryUsage"
    "ReferencedRTPlanSequence" "ReferencedBeamSequence" "ReferencedBeamNumber"
    "ReferencedReferenceImageNumber" "StartCumulativeMetersetWeight" "EndCumulativeMetersetWeight"
    "ReferencedBrachyApplicationSetupSequence" "ReferencedBrachyApplicationSetupNumber"
    "ReferencedSourceNumber" "ReferencedFractionGroupSequence" "ReferencedFractionGroupNumber"
    "ReferencedVerificationImageSequence" "ReferencedReferenceImageSequence"
    "ReferencedDoseReferenceSequence" "ReferencedDoseReferenceNumber"
    "BrachyReferencedDoseReferenceSequence" "ReferencedStructureSetSequence"
    "ReferencedPatientSetupNumber" "ReferencedDoseSequence" "ReferencedToleranceTableNumber"
    "ReferencedBolusSequence" "ReferencedWedgeNumber" "ReferencedCompensatorNumber"
    "ReferencedBlockNumber" "ReferencedControlPointIndex" "ReferencedControlPointSequence"
    "ReferencedStartControlPointIndex" "ReferencedStopControlPointIndex"
    "ReferencedRangeShifterNumber" "ReferencedLateralSpreadingDeviceNumber"
    "ReferencedRangeModulatorNumber" "OmittedBeamTaskSequence" "ReasonForOmission"
    "ReasonForOmissionDescription" "PrescriptionOverviewSequence" "TotalPrescriptionDose"
    "PlanOverviewSequence" "PlanOverviewIndex" "ReferencedPlanOverviewIndex"
    "NumberOfFractionsIncluded" "DoseCalibrationConditionsSequence" "AbsorbedDoseToMetersetRatio"
    "DelineatedRadiationFieldSize" "DoseCalibrationConditionsVerifiedFlag"
    "CalibrationReferencePointDepth" "GatingBeamHoldTransitionSequence" "BeamHoldTransition"
    "BeamHoldTransitionDateTime" "BeamHoldOriginatingDeviceSequence" "ApprovalStatus" "ReviewDate"
    "ReviewTime" "ReviewerName" "RadiobiologicalDoseEffectSequence" "RadiobiologicalDoseEffectFlag"
    "EffectiveDoseCalculationMethodCategoryCodeSequence"
    "EffectiveDoseCalculationMethodCodeSequence" "EffectiveDoseCalculationMethodDescription"
    "ConceptualVolumeUID" "OriginatingSOPInstanceReferenceSequence"
    "ConceptualVolumeConstituentSequence" "EquivalentConceptualVolumeInstanceReferenceSequence"
    "EquivalentConceptualVolumesSequence" "ReferencedConceptualVolumeUID"
    "ConceptualVolumeCombinationExpression" "ConceptualVolumeConstituentIndex"
    "ConceptualVolumeCombinationFlag" "ConceptualVolumeCombinationDescription"
    "ConceptualVolumeSegmentationDefinedFlag" "ConceptualVolumeSegmentationReferenceSequence"
    "ConceptualVolumeConstituentSegmentationReferenceSequence" "ConstituentConceptualVolumeUID"
    "DerivationConceptualVolumeSequence" "SourceConceptualVolumeUID"
    "ConceptualVolumeDerivationAlgorithmSequence" "ConceptualVolumeDescription"
    "SourceConceptualVolumeSequence" "AuthorIdentificationSequence" "ManufacturerModelVersion"
    "DeviceAlternateIdentifier" "DeviceAlternateIdentifierType" "DeviceAlternateIdentifierFormat"
    "SegmentationCreationTemplateLabel" "SegmentationTemplateUID" "ReferencedSegmentReferenceIndex"
    "SegmentReferenceSequence" "SegmentReferenceIndex" "DirectSegmentReferenceSequence"
    "CombinationSegmentReferenceSequence" "ConceptualVolumeSequence"
    "SegmentedRTAccessoryDeviceSequence" "SegmentCharacteristicsSequence"
    "RelatedSegmentCharacteristicsSequence" "SegmentCharacteristicsPrecedence"
    "RTSegmentAnnotationSequence" "SegmentAnnotationCategoryCodeSequence"
    "SegmentAnnotationTypeCodeSequence" "DeviceLabel" "DeviceTypeCodeSequence"
    "SegmentAnnotationTypeModifierCodeSequence" "PatientEquipmentRelationshipCodeSequence"
    "ReferencedFiducialsUID" "PatientTreatmentOrientationSequence" "UserContentLabel"
    "UserContentLongLabel" "EntityLabel" "EntityName" "EntityDescription" "EntityLongLabel"
    "DeviceIndex" "RTTreatmentPhaseIndex" "RTTreatmentPhaseUID" "RTPrescriptionIndex"
    "RTSegmentAnnotationIndex" "BasisRTTreatmentPhaseIndex" "RelatedRTTreatmentPhaseIndex"
    "ReferencedRTTreatmentPhaseIndex" "ReferencedRTPrescriptionIndex"
    "ReferencedParentRTPrescriptionIndex" "ManufacturerDeviceIdentifier"
    "InstanceLevelReferencedPerformedProcedureStepSequence" "RTTreatmentPhaseIntentPresenceFlag"
    "RadiotherapyTreatmentType" "TeletherapyRadiationType" "BrachytherapySourceType"
    "ReferencedRTTreatmentPhaseSequence" "ReferencedDirectSegmentInstanceSequence"
    "IntendedRTTreatmentPhaseSequence" "IntendedPhaseStartDate" "IntendedPhaseEndDate"
    "RTTreatmentPhaseIntervalSequence" "TemporalRelationshipIntervalAnchor"
    "MinimumNumberOfIntervalDays" "MaximumNumberOfIntervalDays" "PertinentSOPClassesInStudy"
    "PertinentSOPClassesInSeries" "RTPrescriptionLabel" "RTPhysicianIntentPredecessorSequence"
    "RTTreatmentApproachLabel" "RTPhysicianIntentSequence" "RTPhysicianIntentIndex"
    "RTTreatmentIntentType" "RTPhysicianIntentNarrative" "RTProtocolCodeSequence"
    "ReasonForSuperseding" "RTDiagnosisCodeSequence" "ReferencedRTPhysicianIntentIndex"
    "RTPhysicianIntentInputInstanceSequence" "RTAnatomicPrescriptionSequence"
    "PriorTreatmentDoseDescription" "PriorTreatmentReferenceSequence"
    "DosimetricObjectiveEvaluationScope" "TherapeuticRoleCategoryCodeSequence"
    "TherapeuticRoleTypeCodeSequence" "ConceptualVolumeOptimizationPrecedence"
    "ConceptualVolumeCategoryCodeSequence" "ConceptualVolumeBlockingConstraint"
    "ConceptualVolumeTypeCodeSequence" "ConceptualVolumeTypeModifierCodeSequence"
    "RTPrescriptionSequence" "DosimetricObjectiveSequence" "DosimetricObjectiveTypeCodeSequence"
    "DosimetricObjectiveUID" "ReferencedDosimetricObjectiveUID"
    "DosimetricObjectiveParameterSequence" "ReferencedDosimetricObjectivesSequence"
    "AbsoluteDosimetricObjectiveFlag" "DosimetricObjectiveWeight" "DosimetricObjectivePurpose"
    "PlanningInputInformationSequence" "TreatmentSite" "TreatmentSiteCodeSequence"
    "FractionPatternSequence" "TreatmentTechniqueNotes" "PrescriptionNotes"
    "NumberOfIntervalFractions" "NumberOfFractions" "IntendedDeliveryDuration" "FractionationNotes"
    "RTTreatmentTechniqueCodeSequence" "PrescriptionNotesSequence"
    "FractionBasedRelationshipSequence" "FractionBasedRelationshipIntervalAnchor"
    "MinimumHoursBetweenFractions" "IntendedFractionStartTime" "IntendedStartDayOfWeek"
    "WeekdayFractionPatternSequence" "DeliveryTimeStructureCodeSequence"
    "TreatmentSiteModifierCodeSequence" "RoboticBaseLocationIndicator"
    "RoboticPathNodeSetCodeSequence" "RoboticNodeIdentifier" "RTTreatmentSourceCoordinates"
    "RadiationSourceCoordinateSystemYawAngle" "RadiationSourceCoordinateSystemRollAngle"
    "RadiationSourceCoordinateSystemPitchAngle" "RoboticPathControlPointSequence"
    "TomotherapeuticControlPointSequence" "TomotherapeuticLeafOpenDurations"
    "TomotherapeuticLeafInitialClosedDurations" "RETIRED_Arbitrary" "RETIRED_TextComments"
    "RETIRED_ResultsID" "RETIRED_ResultsIDIssuer" "RETIRED_ReferencedInterpretationSequence"
    "RETIRED_ReportProductionStatusTrial" "RETIRED_InterpretationRecordedDate"
    "RETIRED_InterpretationRecordedTime" "RETIRED_InterpretationRecorder"
    "RETIRED_ReferenceToRecordedSound" "RETIRED_InterpretationTranscriptionDate"
    "RETIRED_InterpretationTranscriptionTime" "RETIRED_InterpretationTranscriber"
    "RETIRED_InterpretationText" "RETIRED_InterpretationAuthor"
    "RETIRED_InterpretationApproverSequence" "RETIRED_InterpretationApprovalDate"
    "RETIRED_InterpretationApprovalTime" "RETIRED_PhysicianApprovingInterpretation"
    "RETIRED_InterpretationDiagnosisDescription" "RETIRED_InterpretationDiagnosisCodeSequence"
    "RETIRED_ResultsDistributionListSequence" "RETIRED_DistributionName"
    "RETIRED_DistributionAddress" "RETIRED_InterpretationID" "RETIRED_InterpretationIDIssuer"
    "RETIRED_InterpretationTypeID" "RETIRED_InterpretationStatusID" "RETIRED_Impressions"
    "RETIRED_ResultsComments" "LowEnergyDetectors" "HighEnergyDetectors" "DetectorGeometrySequence"
    "ThreatROIVoxelSequence" "ThreatROIBase" "ThreatROIExtents" "ThreatROIBitmap" "RouteSegmentID"
    "GantryType" "OOIOwnerType" "RouteSegmentSequence" "PotentialThreatObjectID" "ThreatSequence"
    "ThreatCategory" "ThreatCategoryDescription" "ATDAbilityAssessment" "ATDAssessmentFlag"
    "ATDAssessmentProbability" "Mass" "Density" "ZEffective" "BoardingPassID" "CenterOfMass"
    "CenterOfPTO" "BoundingPolygon" "RouteSegmentStartLocationID" "RouteSegmentEndLocationID"
    "RouteSegmentLocationIDType" "AbortReason" "VolumeOfPTO" "AbortFlag" "RouteSegmentStartTime"
    "RouteSegmentEndTime" "TDRType" "InternationalRouteSegment" "ThreatDetectionAlgorithmAndVersion"
    "AssignedLocation" "AlarmDecisionTime" "AlarmDecision" "NumberOfTotalObjects"
    "NumberOfAlarmObjects" "PTORepresentationSequence" "ATDAssessmentSequence" "TIPType"
    "DICOSVersion" "OOIOwnerCreationTime" "OOIType" "OOISize" "AcquisitionStatus"
    "BasisMaterialsCodeSequence" "PhantomType" "OOIOwnerSequence" "ScanType" "ItineraryID"
    "ItineraryIDType" "ItineraryIDAssigningAuthority" "RouteID" "RouteIDAssigningAuthority"
    "InboundArrivalType" "CarrierID" "CarrierIDAssigningAuthority" "SourceOrientation"
    "SourcePosition" "BeltHeight" "AlgorithmRoutingCodeSequence" "TransportClassification"
    "OOITypeDescriptor" "TotalProcessingTime" "DetectorCalibrationData"
    "AdditionalScreeningPerformed" "AdditionalInspectionSelectionCriteria"
    "AdditionalInspectionMethodSequence" "AITDeviceType" "QRMeasurementsSequence"
    "TargetMaterialSequence" "SNRThreshold" "ImageScaleRepresentation" "ReferencedPTOSequence"
    "ReferencedTDRInstanceSequence" "PTOLocationDescription" "AnomalyLocatorIndicatorSequence"
    "AnomalyLocatorIndicator" "PTORegionSequence" "InspectionSelectionCriteria"
    "SecondaryInspectionMethodSequence" "PRCSToRCSOrientation" "MACParametersSequence"
    "SharedFunctionalGroupsSequence" "PerFrameFunctionalGroupsSequence" "WaveformSequence"
    "ChannelMinimumValue" "ChannelMaximumValue" "WaveformBitsAllocated"
    "WaveformSampleInterpretation" "WaveformPaddingValue" "WaveformData"
    "FirstOrderPhaseCorrectionAngle" "SpectroscopyData" "ExtendedOffsetTable"
    "ExtendedOffsetTableLengths" "FloatPixelData" "DoubleFloatPixelData" "PixelData"
    "RETIRED_VariableNextDataGroup" "RETIRED_CoefficientsSDVN" "RETIRED_CoefficientsSDHN"
    "RETIRED_CoefficientsSDDN" "DigitalSignaturesSequence" "DataSetTrailingPadding" "Item"
    "ItemDelimitationItem" "SequenceDelimitationItem" "RETIRED_CurveDimensions"
    "RETIRED_NumberOfPoints" "RETIRED_TypeOfData" "RETIRED_CurveDescription" "RETIRED_AxisUnits"
    "RETIRED_AxisLabels" "RETIRED_DataValueRepresentation" "RETIRED_MinimumCoordinateValue"
    "RETIRED_MaximumCoordinateValue" "RETIRED_CurveRange" "RETIRED_CurveDataDescriptor"
    "RETIRED_CoordinateStartValue" "RETIRED_CoordinateStepValue" "RETIRED_CurveActivationLayer"
    "RETIRED_AudioType" "RETIRED_AudioSampleFormat" "RETIRED_NumberOfChannels"
    "RETIRED_NumberOfSamples" "RETIRED_SampleRate" "RETIRED_TotalTime" "RETIRED_AudioSampleData"
    "RETIRED_AudioComments" "RETIRED_CurveLabel" "RETIRED_CurveReferencedOverlaySequence"
    "RETIRED_CurveReferencedOverlayGroup" "RETIRED_CurveData" "OverlayRows" "OverlayColumns"
    "RETIRED_OverlayPlanes" "NumberOfFramesInOverlay" "OverlayDescription" "OverlayType"
    "OverlaySubtype" "OverlayOrigin" "ImageFrameOrigin" "RETIRED_OverlayPlaneOrigin"
    "RETIRED_OverlayCompressionCode" "RETIRED_OverlayCompressionOriginator"
    "RETIRED_OverlayCompressionLabel" "RETIRED_OverlayCompressionDescription"
    "RETIRED_OverlayCompressionStepPointers" "RETIRED_OverlayRepeatInterval"
    "RETIRED_OverlayBitsGrouped" "OverlayBitsAllocated" "OverlayBitPosition" "RETIRED_OverlayFormat"
    "RETIRED_OverlayLocation" "RETIRED_OverlayCodeLabel" "RETIRED_OverlayNumberOfTables"
    "RETIRED_OverlayCodeTableLocation" "RETIRED_OverlayBitsForCodeWord" "OverlayActivationLayer"
    "RETIRED_OverlayDescriptorGray" "RETIRED_OverlayDescriptorRed" "RETIRED_OverlayDescriptorGreen"
    "RETIRED_OverlayDescriptorBlue" "RETIRED_OverlaysGray" "RETIRED_OverlaysRed"
    "RETIRED_OverlaysGreen" "RETIRED_OverlaysBlue" "ROIArea" "ROIMean" "ROIStandardDeviation"
    "OverlayLabel" "OverlayData" "RETIRED_OverlayComments" "RETIRED_VariablePixelData"
    "RETIRED_VariableCoefficientsSDVN" "RETIRED_VariableCoefficientsSDHN"
    "RETIRED_VariableCoefficientsSDDN" "RETIRED_SourceImageIDs";
// clang-format on

// The bits of a tag that a folded entry keeps: the even groups of a repeating group, the
// even elements of a range.
constexpr std::array<std::uint32_t, 2> kFolds{{0xFF01FFFF, 0xFFFFFF01}};

struct Entry {
    std::uint32_t tag;  // group << 16 | element; folded: the bits its fold keeps
    std::uint32_t name; // offset in kNames << 8 | length; 0: none
    char vr[2];         // two NULs: none
    std::uint8_t fold;  // 0: this tag; k: every tag t with (t & kFolds[k - 1]) == tag
};

// Sorted by fold, then tag.
// clang-format off
constexpr std::array<Entry, 4996> kEntries{{
    {0x00000000, 0x00000012, {'U', 'L'}, 0}, {0x00000001, 0x0000121A, {'U', 'L'}, 0}, {0x00000002, 0x00002C13, {'U', 'I'}, 0},
    {0x00000003, 0x00003F14, {'U', 'I'}, 0}, {0x00000010, 0x0000531E, {'S', 'H'}, 0}, {0x00000100, 0x0000710C, {'U', 'S'}, 0},
    {0x00000110, 0x00007D09, {'U', 'S'}, 0}, {0x00000120, 0x00008619, {'U', 'S'}, 0}, {0x00000200, 0x00009F11, {'A', 'E'}, 0},
    {0x00000300, 0x0000B010, {'A', 'E'}, 0}, {0x00000400, 0x0000C014, {'A', 'E'}, 0}, {0x00000600, 0x0000D40F, {'A', 'E'}, 0},
    {0x00000700, 0x0000E308, {'U', 'S'}, 0}, {0x00000800, 0x0000EB12, {'U', 'S'}, 0}, {0x00000850, 0x0000FD17, {'U', 'S'}, 0},
    {0x00000860, 0x0001141E, {'U', 'S'}, 0}, {0x00000900, 0x00013206, {'U', 'S'}, 0}, {0x00000901, 0x00013810, {'A', 'T'}, 0},
    {0x00000902, 0x0001480C, {'L', 'O'}, 0}, {0x00000903, 0x00015407, {'U', 'S'}, 0}, {0x00001000, 0x00015B16, {'U', 'I'}, 0},
    {0x00001001, 0x00017117, {'U', 'I'}, 0}, {0x00001002, 0x0001880B, {'U', 'S'}, 0}, {0x00001005, 0x00019317, {'A', 'T'}, 0},
    {0x00001008, 0x0001AA0C, {'U', 'S'}, 0}, {0x00001020, 0x0001B61E, {'U', 'S'}, 0}, {0x00001021, 0x0001D41E, {'U', 'S'}, 0},
    {0x00001022, 0x0001F21B, {'U', 'S'}, 0}, {0x00001023, 0x00020D1C, {'U', 'S'}, 0}, {0x00001030, 0x00022924, {'A', 'E'}, 0},
    {0x00001031, 0x00024D17, {'U', 'S'}, 0}, {0x00004000, 0x00026416, {'L', 'T'}, 0}, {0x00004010, 0x00027A14, {'L', 'T'}, 0},
    {0x00005010, 0x00028E14, {'S', 'H'}, 0}, {0x00005020, 0x0002A214, {'S', 'H'}, 0}, {0x00005110, 0x0002B615, {'L', 'T'}, 0},
    {0x00005120, 0x0002CB16, {'L', 'T'}, 0}, {0x00005130, 0x0002E114, {'C', 'S'}, 0}, {0x00005140, 0x0002F515, {'C', 'S'}, 0},
    {0x00005150, 0x00030A14, {'C', 'S'}, 0}, {0x00005160, 0x00031E0F, {'C', 'S'}, 0}, {0x00005170, 0x00032D0E, {'I', 'S'}, 0},
    {0x00005180, 0x00033B20, {'C', 'S'}, 0}, {0x00005190, 0x00035B0D, {'C', 'S'}, 0}, {0x000051A0, 0x0003680D, {'C', 'S'}, 0},
    {0x000051B0, 0x00037510, {'U', 'S'}, 0}, {0x00010000, 0x00038512, {0, 0}, 0}, {0x00020000, 0x0003971E, {'U', 'L'}, 0},
    {0x00020001, 0x0003B51A, {'O', 'B'}, 0}, {0x00020002, 0x0003CF17, {'U', 'I'}, 0}, {0x00020003, 0x0003E61A, {'U', 'I'}, 0},
    {0x00020010, 0x00040011, {'U', 'I'}, 0}, {0x00020012, 0x00041116, {'U', 'I'}, 0}, {0x00020013, 0x00042719, {'S', 'H'}, 0},
    {0x00020016, 0x0004401C, {'A', 'E'}, 0}, {0x00020017, 0x00045C1D, {'A', 'E'}, 0}, {0x00020018, 0x0004791F, {'A', 'E'}, 0},
    {0x00020026, 0x00049819, {'U', 'R'}, 0}, {0x00020027, 0x0004B11A, {'U', 'R'}, 0}, {0x00020028, 0x0004CB1C, {'U', 'R'}, 0},
    {0x00020031, 0x0004E719, {'O', 'B'}, 0}, {0x00020032, 0x0005001B, {'U', 'I'}, 0}, {0x00020033, 0x00051B1E, {'U', 'I'}, 0},
    {0x00020035, 0x00053913, {'O', 'B'}, 0}, {0x00020036, 0x00054C11, {'O', 'B'}, 0}, {0x00020037, 0x00055D16, {'U', 'L'}, 0},
    {0x00020038, 0x0005731A, {'F', 'D'}, 0}, {0x00020100, 0x00058D1C, {'U', 'I'}, 0}, {0x00020102, 0x0005A912, {'O', 'B'}, 0},
    {0x00030000, 0x00038512, {0, 0}, 0}, {0x00041130, 0x0005BB09, {'C', 'S'}, 0}, {0x00041141, 0x0005C417, {'C', 'S'}, 0},
    {0x00041142, 0x0005DB2B, {'C', 'S'}, 0}, {0x00041200, 0x00060637, {'U', 'L'}, 0}, {0x00041202, 0x00063D36, {'U', 'L'}, 0},
    {0x00041212, 0x00067316, {'U', 'S'}, 0}, {0x00041220, 0x00068917, {'S', 'Q'}, 0}, {0x00041400, 0x0006A01E, {'U', 'L'}, 0},
    {0x00041410, 0x0006BE0F, {'U', 'S'}, 0}, {0x00041420, 0x0006CD2B, {'U', 'L'}, 0}, {0x00041430, 0x0006F813, {'C', 'S'}, 0},
    {0x00041432, 0x00070B10, {'U', 'I'}, 0}, {0x00041500, 0x00071B10, {'C', 'S'}, 0}, {0x00041504, 0x00072B21, {'U', 'L'}, 0},
    {0x00041510, 0x00074C1B, {'U', 'I'}, 0}, {0x00041511, 0x0007671E, {'U', 'I'}, 0}, {0x00041512, 0x00078521, {'U', 'I'}, 0},
    {0x0004151A, 0x0007A629, {'U', 'I'}, 0}, {0x00041600, 0x0007CF1A, {'U', 'L'}, 0}, {0x00050000, 0x00038512, {0, 0}, 0},
    {0x00060001, 0x0007E924, {'S', 'Q'}, 0}, {0x00070000, 0x00038512, {0, 0}, 0}, {0x00080001, 0x00080D13, {'U', 'L'}, 0},
    {0x00080005, 0x00082014, {'C', 'S'}, 0}, {0x00080006, 0x00083414, {'S', 'Q'}, 0}, {0x00080008, 0x00084809, {'C', 'S'}, 0},
    {0x00080010, 0x00085117, {'S', 'H'}, 0}, {0x00080012, 0x00086814, {'D', 'A'}, 0}, {0x00080013, 0x00087C14, {'T', 'M'}, 0},
    {0x00080014, 0x00089012, {'U', 'I'}, 0}, {0x00080015, 0x0008A218, {'D', 'T'}, 0}, {0x00080016, 0x0008BA0B, {'U', 'I'}, 0},
    {0x00080017, 0x0008C50E, {'U', 'I'}, 0}, {0x00080018, 0x0008D30E, {'U', 'I'}, 0}, {0x00080019, 0x0008E10A, {'U', 'I'}, 0},
    {0x0008001A, 0x0008EB19, {'U', 'I'}, 0}, {0x0008001B, 0x0009041E, {'U', 'I'}, 0}, {0x00080020, 0x00092209, {'D', 'A'}, 0},
    {0x00080021, 0x00092B0A, {'D', 'A'}, 0}, {0x00080022, 0x0009350F, {'D', 'A'}, 0}, {0x00080023, 0x0009440B, {'D', 'A'}, 0},
    {0x00080024, 0x00094F13, {'D', 'A'}, 0}, {0x00080025, 0x00096211, {'D', 'A'}, 0}, {0x0008002A, 0x00097313, {'D', 'T'}, 0},
    {0x00080030, 0x00098609, {'T', 'M'}, 0}, {0x00080031, 0x00098F0A, {'T', 'M'}, 0}, {0x00080032, 0x0009990F, {'T', 'M'}, 0},
    {0x00080033, 0x0009A80B, {'T', 'M'}, 0}, {0x00080034, 0x0009B313, {'T', 'M'}, 0}, {0x00080035, 0x0009C611, {'T', 'M'}, 0},
    {0x00080040, 0x0009D713, {'U', 'S'}, 0}, {0x00080041, 0x0009EA16, {'L', 'O'}, 0}, {0x00080042, 0x000A0021, {'C', 'S'}, 0},
    {0x00080050, 0x000A210F, {'S', 'H'}, 0}, {0x00080051, 0x000A301F, {'S', 'Q'}, 0}, {0x00080052, 0x000A4F12, {'C', 'S'}, 0},
    {0x00080053, 0x000A6111, {'C', 'S'}, 0}, {0x00080054, 0x000A720F, {'A', 'E'}, 0}, {0x00080055, 0x000A810E, {'A', 'E'}, 0},
    {0x00080056, 0x000A8F14, {'C', 'S'}, 0}, {0x00080058, 0x000AA318, {'U', 'I'}, 0}, {0x00080060, 0x000ABB08, {'C', 'S'}, 0},
    {0x00080061, 0x000AC311, {'C', 'S'}, 0}, {0x00080062, 0x000AD411, {'U', 'I'}, 0}, {0x00080063, 0x000AE522, {'S', 'Q'}, 0},
    {0x00080064, 0x000B070E, {'C', 'S'}, 0}, {0x00080068, 0x000B1516, {'C', 'S'}, 0}, {0x00080070, 0x000B2B0C, {'L', 'O'}, 0},
    {0x00080080, 0x000B370F, {'L', 'O'}, 0}, {0x00080081, 0x000B4612, {'S', 'T'}, 0}, {0x00080082, 0x000B5817, {'S', 'Q'}, 0},
    {0x00080090, 0x000B6F16, {'P', 'N'}, 0}, {0x00080092, 0x000B8519, {'S', 'T'}, 0}, {0x00080094, 0x000B9E22, {'S', 'H'}, 0},
    {0x00080096, 0x000BC028, {'S', 'Q'}, 0}, {0x0008009C, 0x000BE817, {'P', 'N'}, 0}, {0x0008009D, 0x000BFF29, {'S', 'Q'}, 0},
    {0x00080100, 0x000C2809, {'S', 'H'}, 0}, {0x00080101, 0x000C3111, {'L', 'O'}, 0}, {0x00080102, 0x000C4216, {'S', 'H'}, 0},
    {0x00080103, 0x000C5813, {'S', 'H'}, 0}, {0x00080104, 0x000C6B0B, {'L', 'O'}, 0}, {0x00080105, 0x000C760F, {'C', 'S'}, 0},
    {0x00080106, 0x000C8513, {'D', 'T'}, 0}, {0x00080107, 0x000C9818, {'D', 'T'}, 0}, {0x00080108, 0x000CB013, {'L', 'T'}, 0},
    {0x00080109, 0x000CC31D, {'S', 'Q'}, 0}, {0x0008010A, 0x000CE013, {'C', 'S'}, 0}, {0x0008010B, 0x000CF319, {'C', 'S'}, 0},
    {0x0008010C, 0x000D0C0F, {'U', 'I'}, 0}, {0x0008010D, 0x000D1B1F, {'U', 'I'}, 0}, {0x0008010E, 0x000D3A0F, {'U', 'R'}, 0},
    {0x0008010F, 0x000D4911, {'C', 'S'}, 0}, {0x00080110, 0x000D5A22, {'S', 'Q'}, 0}, {0x00080112, 0x000D7C14, {'L', 'O'}, 0},
    {0x00080114, 0x000D9016, {'S', 'T'}, 0}, {0x00080115, 0x000DA610, {'S', 'T'}, 0}, {0x00080116, 0x000DB623, {'S', 'T'}, 0},
    {0x00080117, 0x000DD90A, {'U', 'I'}, 0}, {0x00080118, 0x000DE312, {'U', 'I'}, 0}, {0x00080119, 0x000DF50D, {'U', 'C'}, 0},
    {0x00080120, 0x000E020C, {'U', 'R'}, 0}, {0x00080121, 0x000E0E16, {'S', 'Q'}, 0}, {0x00080122, 0x000E2413, {'L', 'O'}, 0},
    {0x00080123, 0x000E3722, {'S', 'Q'}, 0}, {0x00080124, 0x000E5925, {'S', 'Q'}, 0}, {0x00080201, 0x000E7E15, {'S', 'H'}, 0},
    {0x00080220, 0x000E931C, {'S', 'Q'}, 0}, {0x00080221, 0x000EAF11, {'C', 'S'}, 0}, {0x00080222, 0x000EC01D, {'L', 'O'}, 0},
    {0x00080300, 0x000EDD29, {'S', 'Q'}, 0}, {0x00080301, 0x000F0615, {'U', 'S'}, 0}, {0x00080302, 0x000F1B17, {'L', 'O'}, 0},
    {0x00080303, 0x000F3221, {'C', 'S'}, 0}, {0x00080304, 0x000F531D, {'U', 'S'}, 0}, {0x00080305, 0x000F701E, {'S', 'Q'}, 0},
    {0x00080306, 0x000F8E1A, {'U', 'S'}, 0}, {0x00080307, 0x000FA816, {'C', 'S'}, 0}, {0x00080308, 0x000FBE12, {'U', 'S'}, 0},
    {0x00080309, 0x000FD023, {'U', 'L'}, 0}, {0x0008030A, 0x000FF325, {'C', 'S'}, 0}, {0x0008030B, 0x0010181F, {'U', 'L'}, 0},
    {0x0008030C, 0x00103716, {'U', 'C'}, 0}, {0x0008030D, 0x00104D19, {'U', 'C'}, 0}, {0x0008030E, 0x0010661D, {'U', 'T'}, 0},
    {0x0008030F, 0x0010831A, {'U', 'T'}, 0}, {0x00080310, 0x00109D24, {'S', 'Q'}, 0}, {0x00081000, 0x0010C111, {'A', 'E'}, 0},
    {0x00081010, 0x0010D20B, {'S', 'H'}, 0}, {0x00081030, 0x0010DD10, {'L', 'O'}, 0}, {0x00081032, 0x0010ED15, {'S', 'Q'}, 0},
    {0x0008103E, 0x00110211, {'L', 'O'}, 0}, {0x0008103F, 0x0011131D, {'S', 'Q'}, 0}, {0x00081040, 0x0011301B, {'L', 'O'}, 0},
    {0x00081041, 0x00114B27, {'S', 'Q'}, 0}, {0x00081048, 0x00117212, {'P', 'N'}, 0}, {0x00081049, 0x00118428, {'S', 'Q'}, 0},
    {0x00081050, 0x0011AC17, {'P', 'N'}, 0}, {0x00081052, 0x0011C329, {'S', 'Q'}, 0}, {0x00081060, 0x0011EC1C, {'P', 'N'}, 0},
    {0x00081062, 0x0012082C, {'S', 'Q'}, 0}, {0x00081070, 0x0012340D, {'P', 'N'}, 0}, {0x00081072, 0x0012411E, {'S', 'Q'}, 0},
    {0x00081080, 0x00125F1D, {'L', 'O'}, 0}, {0x00081084, 0x00127C1E, {'S', 'Q'}, 0}, {0x00081088, 0x00129A12, {'L', 'O'}, 0},
    {0x00081090, 0x0012AC15, {'L', 'O'}, 0}, {0x00081100, 0x0012C121, {'S', 'Q'}, 0}, {0x00081110, 0x0012E217, {'S', 'Q'}, 0},
    {0x00081111, 0x0012F928, {'S', 'Q'}, 0}, {0x00081115, 0x00132118, {'S', 'Q'}, 0}, {0x00081120, 0x00133919, {'S', 'Q'}, 0},
    {0x00081125, 0x00135217, {'S', 'Q'}, 0}, {0x00081130, 0x00136921, {'S', 'Q'}, 0}, {0x00081134, 0x00138A26, {'S', 'Q'}, 0},
    {0x0008113A, 0x0013B01A, {'S', 'Q'}, 0}, {0x00081140, 0x0013CA17, {'S', 'Q'}, 0}, {0x00081145, 0x0013E11F, {'S', 'Q'}, 0},
    {0x0008114A, 0x0014001A, {'S', 'Q'}, 0}, {0x0008114B, 0x00141A2F, {'S', 'Q'}, 0}, {0x00081150, 0x00144915, {'U', 'I'}, 0},
    {0x00081155, 0x00145E18, {'U', 'I'}, 0}, {0x00081156, 0x00147618, {'S', 'Q'}, 0}, {0x0008115A, 0x00148E13, {'U', 'I'}, 0},
    {0x00081160, 0x0014A115, {'I', 'S'}, 0}, {0x00081161, 0x0014B60F, {'U', 'L'}, 0}, {0x00081162, 0x0014C513, {'U', 'L'}, 0},
    {0x00081163, 0x0014D809, {'F', 'D'}, 0}, {0x00081164, 0x0014E117, {'S', 'Q'}, 0}, {0x00081167, 0x0014F81E, {'U', 'I'}, 0},
    {0x00081190, 0x0015160B, {'U', 'R'}, 0}, {0x00081195, 0x0015210E, {'U', 'I'}, 0}, {0x00081196, 0x00152F0D, {'U', 'S'}, 0},
    {0x00081197, 0x00153C0D, {'U', 'S'}, 0}, {0x00081198, 0x00154911, {'S', 'Q'}, 0}, {0x00081199, 0x00155A15, {'S', 'Q'}, 0},
    {0x0008119A, 0x00156F15, {'S', 'Q'}, 0}, {0x00081200, 0x00158431, {'S', 'Q'}, 0}, {0x00081250, 0x0015B515, {'S', 'Q'}, 0},
    {0x00082110, 0x0015CA24, {'C', 'S'}, 0}, {0x00082111, 0x0015EE15, {'S', 'T'}, 0}, {0x00082112, 0x00160313, {'S', 'Q'}, 0},
    {0x00082120, 0x00161609, {'S', 'H'}, 0}, {0x00082122, 0x00161F0B, {'I', 'S'}, 0}, {0x00082124, 0x00162A0E, {'I', 'S'}, 0},
    {0x00082127, 0x00163808, {'S', 'H'}, 0}, {0x00082128, 0x0016400A, {'I', 'S'}, 0}, {0x00082129, 0x00164A13, {'I', 'S'}, 0},
    {0x0008212A, 0x00165D14, {'I', 'S'}, 0}, {0x00082130, 0x00167111, {'D', 'S'}, 0}, {0x00082132, 0x0016820F, {'L', 'O'}, 0},
    {0x00082133, 0x00169112, {'S', 'Q'}, 0}, {0x00082134, 0x0016A30F, {'F', 'D'}, 0}, {0x00082135, 0x0016B211, {'S', 'Q'}, 0},
    {0x00082142, 0x0016C309, {'I', 'S'}, 0}, {0x00082143, 0x0016CC08, {'I', 'S'}, 0}, {0x00082144, 0x0016D41B, {'I', 'S'}, 0},
    {0x00082200, 0x0016EF1A, {'C', 'S'}, 0}, {0x00082204, 0x0017091D, {'C', 'S'}, 0}, {0x00082208, 0x00172619, {'C', 'S'}, 0},
    {0x00082218, 0x00173F16, {'S', 'Q'}, 0}, {0x00082220, 0x0017551E, {'S', 'Q'}, 0}, {0x00082228, 0x00177320, {'S', 'Q'}, 0},
    {0x00082229, 0x0017932E, {'S', 'Q'}, 0}, {0x00082230, 0x0017C128, {'S', 'Q'}, 0}, {0x00082240, 0x0017E922, {'S', 'Q'}, 0},
    {0x00082242, 0x00180B2A, {'S', 'Q'}, 0}, {0x00082244, 0x00183525, {'S', 'Q'}, 0}, {0x00082246, 0x00185A2D, {'S', 'Q'}, 0},
    {0x00082251, 0x00188737, {'S', 'Q'}, 0}, {0x00082253, 0x0018BE31, {'S', 'Q'}, 0}, {0x00082255, 0x0018EF32, {'S', 'Q'}, 0},
    {0x00082256, 0x0019212B, {'S', 'T'}, 0}, {0x00082257, 0x00194C2C, {'S', 'Q'}, 0}, {0x00082258, 0x0019783D, {'S', 'T'}, 0},
    {0x00082259, 0x0019B53E, {'S', 'Q'}, 0}, {0x0008225A, 0x0019F33F, {'S', 'Q'}, 0}, {0x0008225C, 0x001A323A, {'S', 'Q'}, 0},
    {0x00083001, 0x001A6C1F, {'S', 'Q'}, 0}, {0x00083002, 0x001A8B1A, {'U', 'I'}, 0}, {0x00083010, 0x001AA513, {'U', 'I'}, 0},
    {0x00083011, 0x001AB81E, {'S', 'Q'}, 0}, {0x00083012, 0x001AD629, {'U', 'I'}, 0}, {0x00084000, 0x001AFF1B, {'L', 'T'}, 0},
    {0x00089007, 0x001B1A09, {'C', 'S'}, 0}, {0x00089092, 0x001B231F, {'S', 'Q'}, 0}, {0x00089121, 0x001B4219, {'S', 'Q'}, 0},
    {0x00089123, 0x001B5B11, {'U', 'I'}, 0}, {0x00089124, 0x001B6C17, {'S', 'Q'}, 0}, {0x00089154, 0x001B831B, {'S', 'Q'}, 0},
    {0x00089205, 0x001B9E11, {'C', 'S'}, 0}, {0x00089206, 0x001BAF14, {'C', 'S'}, 0}, {0x00089207, 0x001BC31F, {'C', 'S'}, 0},
    {0x00089208, 0x001BE215, {'C', 'S'}, 0}, {0x00089209, 0x001BF713, {'C', 'S'}, 0}, {0x00089215, 0x001C0A16, {'S', 'Q'}, 0},
    {0x00089237, 0x001C2023, {'S', 'Q'}, 0}, {0x00089410, 0x001C431C, {'S', 'Q'}, 0}, {0x00089458, 0x001C5F14, {'S', 'Q'}, 0},
    {0x00089459, 0x001C7322, {'F', 'L'}, 0}, {0x00089460, 0x001C9512, {'C', 'S'}, 0}, {0x00100010, 0x001CA70B, {'P', 'N'}, 0},
    {0x00100020, 0x001CB209, {'L', 'O'}, 0}, {0x00100021, 0x001CBB11, {'L', 'O'}, 0}, {0x00100022, 0x001CCC0F, {'C', 'S'}, 0},
    {0x00100024, 0x001CDB23, {'S', 'Q'}, 0}, {0x00100026, 0x001CFE28, {'S', 'Q'}, 0}, {0x00100027, 0x001D2625, {'S', 'Q'}, 0},
    {0x00100028, 0x001D4B1E, {'U', 'S'}, 0}, {0x00100030, 0x001D6910, {'D', 'A'}, 0}, {0x00100032, 0x001D7910, {'T', 'M'}, 0},
    {0x00100033, 0x001D8925, {'L', 'O'}, 0}, {0x00100034, 0x001DAE25, {'L', 'O'}, 0}, {0x00100035, 0x001DD31A, {'C', 'S'}, 0},
    {0x00100040, 0x001DED0A, {'C', 'S'}, 0}, {0x00100050, 0x001DF720, {'S', 'Q'}, 0}, {0x00100101, 0x001E1722, {'S', 'Q'}, 0},
    {0x00100102, 0x001E392A, {'S', 'Q'}, 0}, {0x00100200, 0x001E6315, {'C', 'S'}, 0}, {0x00100201, 0x001E7825, {'S', 'Q'}, 0},
    {0x00100212, 0x001E9D11, {'U', 'C'}, 0}, {0x00100213, 0x001EAE12, {'L', 'O'}, 0}, {0x00100214, 0x001EC011, {'L', 'O'}, 0},
    {0x00100215, 0x001ED120, {'S', 'Q'}, 0}, {0x00100216, 0x001EF113, {'S', 'Q'}, 0}, {0x00100217, 0x001F040C, {'L', 'O'}, 0},
    {0x00100218, 0x001F101B, {'U', 'T'}, 0}, {0x00100219, 0x001F2B12, {'S', 'Q'}, 0}, {0x00100221, 0x001F3D1C, {'S', 'Q'}, 0},
    {0x00100222, 0x001F591F, {'U', 'C'}, 0}, {0x00100223, 0x001F7820, {'L', 'O'}, 0}, {0x00100229, 0x001F9820, {'S', 'Q'}, 0},
    {0x00101000, 0x001FB817, {'L', 'O'}, 0}, {0x00101001, 0x001FCF11, {'P', 'N'}, 0}, {0x00101002, 0x001FE017, {'S', 'Q'}, 0},
    {0x00101005, 0x001FF710, {'P', 'N'}, 0}, {0x00101010, 0x0020070A, {'A', 'S'}, 0}, {0x00101020, 0x0020110B, {'D', 'S'}, 0},
    {0x00101021, 0x00201C17, {'S', 'Q'}, 0}, {0x00101022, 0x00203314, {'D', 'S'}, 0}, {0x00101023, 0x00204713, {'D', 'S'}, 0},
    {0x00101024, 0x00205A18, {'D', 'S'}, 0}, {0x00101030, 0x0020720D, {'D', 'S'}, 0}, {0x00101040, 0x00207F0E, {'L', 'O'}, 0},
    {0x00101050, 0x00208D23, {'L', 'O'}, 0}, {0x00101060, 0x0020B016, {'P', 'N'}, 0}, {0x00101080, 0x0020C60C, {'L', 'O'}, 0},
    {0x00101081, 0x0020D20F, {'L', 'O'}, 0}, {0x00101090, 0x0020E11C, {'L', 'O'}, 0}, {0x00101100, 0x0020FD1E, {'S', 'Q'}, 0},
    {0x00102000, 0x00211B0D, {'L', 'O'}, 0}, {0x00102110, 0x00212809, {'L', 'O'}, 0}, {0x00102150, 0x00213112, {'L', 'O'}, 0},
    {0x00102152, 0x00214311, {'L', 'O'}, 0}, {0x00102154, 0x00215417, {'S', 'H'}, 0}, {0x00102155, 0x00216B19, {'L', 'T'}, 0},
    {0x00102160, 0x0021840B, {'S', 'H'}, 0}, {0x00102180, 0x00218F0A, {'S', 'H'}, 0}, {0x001021A0, 0x0021990D, {'C', 'S'}, 0},
    {0x001021B0, 0x0021A618, {'L', 'T'}, 0}, {0x001021C0, 0x0021BE0F, {'U', 'S'}, 0}, {0x001021D0, 0x0021CD11, {'D', 'A'}, 0},
    {0x001021F0, 0x0021DE1A, {'L', 'O'}, 0}, {0x00102201, 0x0021F819, {'L', 'O'}, 0}, {0x00102202, 0x0022111A, {'S', 'Q'}, 0},
    {0x00102203, 0x00222B12, {'C', 'S'}, 0}, {0x00102210, 0x00223D19, {'C', 'S'}, 0}, {0x00102292, 0x00225617, {'L', 'O'}, 0},
    {0x00102293, 0x00226D18, {'S', 'Q'}, 0}, {0x00102294, 0x00228519, {'S', 'Q'}, 0}, {0x00102295, 0x00229E17, {'L', 'O'}, 0},
    {0x00102296, 0x0022B519, {'S', 'Q'}, 0}, {0x00102297, 0x0022CE11, {'P', 'N'}, 0}, {0x00102298, 0x0022DF15, {'C', 'S'}, 0},
    {0x00102299, 0x0022F417, {'L', 'O'}, 0}, {0x00104000, 0x00230B0F, {'L', 'T'}, 0}, {0x00109431, 0x00231A15, {'F', 'L'}, 0},
    {0x00120010, 0x00232F18, {'L', 'O'}, 0}, {0x00120020, 0x00234717, {'L', 'O'}, 0}, {0x00120021, 0x00235E19, {'L', 'O'}, 0},
    {0x00120030, 0x00237713, {'L', 'O'}, 0}, {0x00120031, 0x00238A15, {'L', 'O'}, 0}, {0x00120040, 0x00239F16, {'L', 'O'}, 0},
    {0x00120042, 0x0023B51D, {'L', 'O'}, 0}, {0x00120050, 0x0023D218, {'L', 'O'}, 0}, {0x00120051, 0x0023EA21, {'S', 'T'}, 0},
    {0x00120052, 0x00240B23, {'F', 'D'}, 0}, {0x00120053, 0x00242E1D, {'C', 'S'}, 0}, {0x00120060, 0x00244B23, {'L', 'O'}, 0},
    {0x00120062, 0x00246E16, {'C', 'S'}, 0}, {0x00120063, 0x00248416, {'L', 'O'}, 0}, {0x00120064, 0x00249A22, {'S', 'Q'}, 0},
    {0x00120071, 0x0024BC15, {'L', 'O'}, 0}, {0x00120072, 0x0024D11E, {'L', 'O'}, 0}, {0x00120081, 0x0024EF28, {'L', 'O'}, 0},
    {0x00120082, 0x00251732, {'L', 'O'}, 0}, {0x00120083, 0x00254922, {'S', 'Q'}, 0}, {0x00120084, 0x00256B10, {'C', 'S'}, 0},
    {0x00120085, 0x00257B1A, {'C', 'S'}, 0}, {0x00120086, 0x0025952D, {'D', 'A'}, 0}, {0x00120087, 0x0025C22B, {'D', 'A'}, 0},
    {0x00140023, 0x0025ED15, {'S', 'T'}, 0}, {0x00140024, 0x00260220, {'S', 'T'}, 0}, {0x00140025, 0x0026221F, {'S', 'T'}, 0},
    {0x00140028, 0x00264115, {'S', 'T'}, 0}, {0x00140030, 0x00265611, {'D', 'S'}, 0}, {0x00140032, 0x00266714, {'D', 'S'}, 0},
    {0x00140034, 0x00267B19, {'D', 'S'}, 0}, {0x00140042, 0x0026940D, {'S', 'T'}, 0}, {0x00140044, 0x0026A11D, {'S', 'T'}, 0},
    {0x00140045, 0x0026BE2B, {'S', 'T'}, 0}, {0x00140046, 0x0026E90D, {'L', 'T'}, 0}, {0x00140050, 0x0026F60E, {'C', 'S'}, 0},
    {0x00140052, 0x0027040D, {'C', 'S'}, 0}, {0x00140054, 0x0027110D, {'D', 'S'}, 0}, {0x00140056, 0x00271E0D, {'D', 'S'}, 0},
    {0x00140100, 0x00272B12, {'L', 'O'}, 0}, {0x00140101, 0x00273D17, {'C', 'S'}, 0}, {0x00140102, 0x00275413, {'D', 'A'}, 0},
    {0x00140103, 0x00276713, {'T', 'M'}, 0}, {0x00140104, 0x00277A15, {'P', 'N'}, 0}, {0x00140105, 0x00278F08, {'S', 'T'}, 0},
    {0x00140106, 0x00279721, {'S', 'Q'}, 0}, {0x00140107, 0x0027B813, {'C', 'S'}, 0}, {0x00140108, 0x0027CB1C, {'C', 'S'}, 0},
    {0x00141010, 0x0027E71D, {'S', 'T'}, 0}, {0x00141020, 0x0028040A, {'D', 'A'}, 0}, {0x00141040, 0x00280E17, {'S', 'T'}, 0},
    {0x00142002, 0x00282511, {'S', 'Q'}, 0}, {0x00142004, 0x0028360F, {'I', 'S'}, 0}, {0x00142006, 0x0028450D, {'P', 'N'}, 0},
    {0x00142008, 0x00285211, {'I', 'S'}, 0}, {0x00142012, 0x00286312, {'S', 'Q'}, 0}, {0x00142014, 0x00287510, {'I', 'S'}, 0},
    {0x00142016, 0x0028850F, {'S', 'H'}, 0}, {0x00142018, 0x00289415, {'S', 'T'}, 0}, {0x0014201A, 0x0028A90E, {'C', 'S'}, 0},
    {0x0014201C, 0x0028B715, {'C', 'S'}, 0}, {0x0014201E, 0x0028CC15, {'S', 'Q'}, 0}, {0x00142030, 0x0028E122, {'S', 'Q'}, 0},
    {0x00142032, 0x0029030D, {'S', 'H'}, 0}, {0x00142202, 0x0029101C, {'I', 'S'}, 0}, {0x00142204, 0x00292C1C, {'S', 'Q'}, 0},
    {0x00142206, 0x0029481F, {'S', 'T'}, 0}, {0x00142208, 0x0029671E, {'C', 'S'}, 0}, {0x0014220A, 0x0029851A, {'I', 'S'}, 0},
    {0x0014220C, 0x00299F18, {'C', 'S'}, 0}, {0x0014220E, 0x0029B719, {'C', 'S'}, 0}, {0x00142210, 0x0029D01A, {'O', 'B'}, 0},
    {0x00142220, 0x0029EA21, {'S', 'Q'}, 0}, {0x00142222, 0x002A0B14, {'S', 'T'}, 0}, {0x00142224, 0x002A1F15, {'I', 'S'}, 0},
    {0x00142226, 0x002A3414, {'I', 'S'}, 0}, {0x00142228, 0x002A4814, {'C', 'S'}, 0}, {0x0014222A, 0x002A5C2F, {'D', 'S'}, 0},
    {0x0014222C, 0x002A8B2A, {'D', 'S'}, 0}, {0x00143011, 0x002AB519, {'D', 'S'}, 0}, {0x00143012, 0x002ACE18, {'D', 'S'}, 0},
    {0x00143020, 0x002AE61B, {'S', 'Q'}, 0}, {0x00143022, 0x002B010A, {'S', 'T'}, 0}, {0x00143024, 0x002B0B18, {'D', 'S'}, 0},
    {0x00143026, 0x002B2316, {'D', 'S'}, 0}, {0x00143028, 0x002B3911, {'D', 'S'}, 0}, {0x00143040, 0x002B4A13, {'S', 'Q'}, 0},
    {0x00143050, 0x002B5D11, {'O', 'W'}, 0}, {0x00143060, 0x002B6E1F, {'S', 'Q'}, 0}, {0x00143070, 0x002B8D09, {'O', 'W'}, 0},
    {0x00143071, 0x002B9617, {'D', 'S'}, 0}, {0x00143072, 0x002BAD17, {'D', 'S'}, 0}, {0x00143073, 0x002BC420, {'D', 'S'}, 0},
    {0x00143074, 0x002BE423, {'L', 'O'}, 0}, {0x00143075, 0x002C0724, {'D', 'S'}, 0}, {0x00143076, 0x002C2B15, {'D', 'A'}, 0},
    {0x00143077, 0x002C4015, {'T', 'M'}, 0}, {0x00143080, 0x002C550D, {'O', 'B'}, 0}, {0x00143099, 0x002C6210, {'L', 'T'}, 0},
    {0x00143100, 0x002C721C, {'L', 'T'}, 0}, {0x00143101, 0x002C8E20, {'L', 'T'}, 0}, {0x00144002, 0x002CAE17, {'S', 'Q'}, 0},
    {0x00144004, 0x002CC50A, {'C', 'S'}, 0}, {0x00144006, 0x002CCF0B, {'L', 'T'}, 0}, {0x00144008, 0x002CDA19, {'S', 'Q'}, 0},
    {0x0014400A, 0x002CF30D, {'C', 'S'}, 0}, {0x0014400C, 0x002D000D, {'L', 'T'}, 0}, {0x0014400E, 0x002D0D1D, {'S', 'Q'}, 0},
    {0x0014400F, 0x002D2A11, {'L', 'T'}, 0}, {0x00144010, 0x002D3B1A, {'S', 'Q'}, 0}, {0x00144011, 0x002D5519, {'S', 'Q'}, 0},
    {0x00144012, 0x002D6E10, {'U', 'S'}, 0}, {0x00144013, 0x002D7E0C, {'C', 'S'}, 0}, {0x00144014, 0x002D8A11, {'D', 'S'}, 0},
    {0x00144015, 0x002D9B11, {'D', 'S'}, 0}, {0x00144016, 0x002DAC0D, {'D', 'S'}, 0}, {0x00144017, 0x002DB916, {'D', 'S'}, 0},
    {0x00144018, 0x002DCF16, {'D', 'S'}, 0}, {0x00144019, 0x002DE51E, {'D', 'S'}, 0}, {0x0014401A, 0x002E0310, {'D', 'S'}, 0},
    {0x0014401B, 0x002E1317, {'D', 'S'}, 0}, {0x0014401C, 0x002E2A11, {'D', 'S'}, 0}, {0x0014401D, 0x002E3B0D, {'D', 'S'}, 0},
    {0x00144020, 0x002E4816, {'S', 'Q'}, 0}, {0x00144022, 0x002E5E0A, {'D', 'S'}, 0}, {0x00144024, 0x002E6813, {'D', 'S'}, 0},
    {0x00144026, 0x002E7B0E, {'C', 'S'}, 0}, {0x00144028, 0x002E8907, {'D', 'S'}, 0}, {0x00144030, 0x002E9018, {'S', 'Q'}, 0},
    {0x00144031, 0x002EA817, {'D', 'S'}, 0}, {0x00144032, 0x002EBF1A, {'C', 'S'}, 0}, {0x00144033, 0x002ED915, {'I', 'S'}, 0},
    {0x00144034, 0x002EEE12, {'D', 'S'}, 0}, {0x00144035, 0x002F000B, {'S', 'Q'}, 0}, {0x00144036, 0x002F0B07, {'C', 'S'}, 0},
    {0x00144038, 0x002F120D, {'D', 'S'}, 0}, {0x0014403A, 0x002F1F0D, {'D', 'S'}, 0}, {0x0014403C, 0x002F2C0C, {'D', 'S'}, 0},
    {0x00144040, 0x002F381C, {'S', 'Q'}, 0}, {0x00144050, 0x002F5422, {'S', 'Q'}, 0}, {0x00144051, 0x002F7621, {'S', 'Q'}, 0},
    {0x00144052, 0x002F970D, {'D', 'S'}, 0}, {0x00144054, 0x002FA411, {'S', 'T'}, 0}, {0x00144056, 0x002FB50E, {'S', 'T'}, 0},
    {0x00144057, 0x002FC310, {'D', 'S'}, 0}, {0x00144058, 0x002FD314, {'D', 'S'}, 0}, {0x00144059, 0x002FE714, {'D', 'S'}, 0},
    {0x0014405A, 0x002FFB0F, {'D', 'S'}, 0}, {0x0014405C, 0x00300A12, {'S', 'T'}, 0}, {0x00144060, 0x00301C14, {'S', 'Q'}, 0},
    {0x00144062, 0x0030300D, {'D', 'S'}, 0}, {0x00144064, 0x00303D0F, {'D', 'S'}, 0}, {0x00144070, 0x00304C1B, {'S', 'Q'}, 0},
    {0x00144072, 0x00306714, {'S', 'T'}, 0}, {0x00144074, 0x00307B10, {'S', 'H'}, 0}, {0x00144076, 0x00308B15, {'D', 'A'}, 0},
    {0x00144078, 0x0030A017, {'D', 'A'}, 0}, {0x0014407A, 0x0030B719, {'D', 'A'}, 0}, {0x0014407C, 0x0030D00F, {'T', 'M'}, 0},
    {0x0014407E, 0x0030DF0F, {'D', 'A'}, 0}, {0x00144080, 0x0030EE1B, {'S', 'Q'}, 0}, {0x00144081, 0x00310909, {'C', 'S'}, 0},
    {0x00144082, 0x0031120F, {'L', 'T'}, 0}, {0x00144083, 0x00312112, {'S', 'Q'}, 0}, {0x00144084, 0x0031330F, {'D', 'S'}, 0},
    {0x00144085, 0x0031420F, {'D', 'S'}, 0}, {0x00144086, 0x00315114, {'S', 'Q'}, 0}, {0x00144087, 0x0031651A, {'S', 'Q'}, 0},
    {0x00144088, 0x00317F0F, {'D', 'S'}, 0}, {0x00144089, 0x00318E15, {'D', 'S'}, 0}, {0x0014408B, 0x0031A311, {'D', 'S'}, 0},
    {0x0014408C, 0x0031B411, {'D', 'S'}, 0}, {0x0014408D, 0x0031C513, {'D', 'S'}, 0}, {0x0014408E, 0x0031D813, {'D', 'S'}, 0},
    {0x00144091, 0x0031EB17, {'S', 'Q'}, 0}, {0x00144092, 0x00320210, {'D', 'S'}, 0}, {0x0014409A, 0x00321217, {'S', 'Q'}, 0},
    {0x0014409B, 0x0032290D, {'S', 'T'}, 0}, {0x0014409C, 0x00323610, {'D', 'S'}, 0}, {0x0014409D, 0x00324610, {'D', 'S'}, 0},
    {0x0014409F, 0x0032560E, {'D', 'S'}, 0}, {0x001440A0, 0x00326419, {'L', 'O'}, 0}, {0x001440A1, 0x00327D1D, {'L', 'O'}, 0},
    {0x001440A2, 0x00329A19, {'L', 'O'}, 0}, {0x00145002, 0x0032B30B, {'I', 'S'}, 0}, {0x00145004, 0x0032BE0B, {'I', 'S'}, 0},
    {0x00145100, 0x0032C90E, {'U', 'S'}, 0}, {0x00145101, 0x0032D70D, {'D', 'S'}, 0}, {0x00145102, 0x0032E411, {'D', 'S'}, 0},
    {0x00145103, 0x0032F50D, {'D', 'S'}, 0}, {0x00145104, 0x0033020D, {'D', 'S'}, 0}, {0x00145105, 0x00330F0D, {'C', 'S'}, 0},
    {0x00145106, 0x00331C10, {'S', 'H'}, 0}, {0x00145107, 0x00332C0F, {'D', 'S'}, 0}, {0x00145108, 0x00333B0E, {'D', 'S'}, 0},
    {0x00145109, 0x00334915, {'C', 'S'}, 0}, {0x0014510A, 0x00335E15, {'D', 'S'}, 0}, {0x0014510B, 0x0033730D, {'S', 'H'}, 0},
    {0x0014510C, 0x0033800C, {'D', 'S'}, 0}, {0x0014510D, 0x00338C12, {'D', 'S'}, 0}, {0x0014510E, 0x00339E0E, {'D', 'S'}, 0},
    {0x0014510F, 0x0033AC09, {'S', 'H'}, 0}, {0x00145110, 0x0033B515, {'S', 'H'}, 0}, {0x00145111, 0x0033CA10, {'L', 'O'}, 0},
    {0x00145112, 0x0033DA10, {'D', 'S'}, 0}, {0x00145113, 0x0033EA0C, {'D', 'S'}, 0}, {0x00145114, 0x0033F60C, {'D', 'S'}, 0},
    {0x00145115, 0x00340210, {'D', 'S'}, 0}, {0x00145116, 0x00341214, {'D', 'S'}, 0}, {0x00145117, 0x0034260D, {'D', 'S'}, 0},
    {0x00145118, 0x00343310, {'D', 'S'}, 0}, {0x00145119, 0x00344310, {'D', 'S'}, 0}, {0x0014511A, 0x0034530F, {'D', 'S'}, 0},
    {0x0014511B, 0x0034620F, {'D', 'S'}, 0}, {0x0014511C, 0x00347113, {'D', 'S'}, 0}, {0x0014511D, 0x00348412, {'D', 'S'}, 0},
    {0x0014511E, 0x0034960A, {'C', 'S'}, 0}, {0x0014511F, 0x0034A010, {'D', 'S'}, 0}, {0x00160001, 0x0034B00A, {'D', 'S'}, 0},
    {0x00160002, 0x0034BA15, {'D', 'S'}, 0}, {0x00160003, 0x0034CF0C, {'U', 'T'}, 0}, {0x00160004, 0x0034DB15, {'D', 'S'}, 0},
    {0x00160005, 0x0034F007, {'D', 'S'}, 0}, {0x00160006, 0x0034F708, {'I', 'S'}, 0}, {0x00160007, 0x0034FF0B, {'I', 'S'}, 0},
    {0x00160008, 0x00350A0F, {'U', 'C'}, 0}, {0x00160009, 0x0035190A, {'D', 'S'}, 0}, {0x0016000A, 0x0035231C, {'I', 'S'}, 0},
    {0x0016000B, 0x00353F1F, {'I', 'S'}, 0}, {0x0016000C, 0x00355E23, {'U', 'C'}, 0}, {0x0016000D, 0x0035811E, {'D', 'S'}, 0},
    {0x0016000E, 0x00359F1B, {'I', 'S'}, 0}, {0x0016000F, 0x0035BA1E, {'I', 'S'}, 0}, {0x00160010, 0x0035D81D, {'D', 'S'}, 0},
    {0x00160011, 0x0035F511, {'U', 'S'}, 0}, {0x00160012, 0x00360611, {'U', 'S'}, 0}, {0x00160013, 0x00361709, {'U', 'S'}, 0},
    {0x00160014, 0x00362014, {'U', 'S'}, 0}, {0x00160015, 0x0036340F, {'U', 'S'}, 0}, {0x00160016, 0x0036430F, {'U', 'S'}, 0},
    {0x00160017, 0x00365213, {'U', 'T'}, 0}, {0x00160018, 0x00366517, {'I', 'S'}, 0}, {0x00160019, 0x00367C0D, {'I', 'S'}, 0},
    {0x0016001A, 0x0036890F, {'U', 'S'}, 0}, {0x0016001B, 0x00369819, {'I', 'S'}, 0}, {0x0016001C, 0x0036B118, {'I', 'S'}, 0},
    {0x0016001D, 0x0036C908, {'I', 'S'}, 0}, {0x0016001E, 0x0036D113, {'I', 'S'}, 0}, {0x0016001F, 0x0036E413, {'I', 'S'}, 0},
    {0x00160020, 0x0036F70B, {'U', 'T'}, 0}, {0x00160021, 0x00370211, {'D', 'S'}, 0}, {0x00160022, 0x0037130D, {'D', 'S'}, 0},
    {0x00160023, 0x0037200F, {'D', 'S'}, 0}, {0x00160024, 0x00372F11, {'D', 'S'}, 0}, {0x00160025, 0x00374010, {'D', 'S'}, 0},
    {0x00160026, 0x0037500F, {'D', 'S'}, 0}, {0x00160027, 0x00375F0C, {'U', 'S'}, 0}, {0x00160028, 0x00376B0B, {'U', 'S'}, 0},
    {0x00160029, 0x0037760B, {'D', 'S'}, 0}, {0x0016002A, 0x0037810B, {'I', 'S'}, 0}, {0x0016002B, 0x00378C09, {'O', 'B'}, 0},
    {0x00160030, 0x0037950B, {'D', 'S'}, 0}, {0x00160031, 0x0037A008, {'D', 'S'}, 0}, {0x00160032, 0x0037A808, {'D', 'S'}, 0},
    {0x00160033, 0x0037B00A, {'D', 'S'}, 0}, {0x00160034, 0x0037BA0C, {'D', 'S'}, 0}, {0x00160035, 0x0037C614, {'D', 'S'}, 0},
    {0x00160036, 0x0037DA0B, {'D', 'S'}, 0}, {0x00160037, 0x0037E50F, {'I', 'S'}, 0}, {0x00160038, 0x0037F419, {'D', 'S'}, 0},
    {0x00160039, 0x00380D0D, {'U', 'S'}, 0}, {0x0016003A, 0x00381A0A, {'U', 'S'}, 0}, {0x0016003B, 0x00382409, {'U', 'S'}, 0},
    {0x00160041, 0x00382D0E, {'U', 'S'}, 0}, {0x00160042, 0x00383B0C, {'U', 'S'}, 0}, {0x00160043, 0x0038470C, {'U', 'S'}, 0},
    {0x00160044, 0x00385310, {'D', 'S'}, 0}, {0x00160045, 0x00386315, {'I', 'S'}, 0}, {0x00160046, 0x00387810, {'U', 'S'}, 0},
    {0x00160047, 0x0038880B, {'U', 'S'}, 0}, {0x00160048, 0x00389308, {'U', 'S'}, 0}, {0x00160049, 0x00389B0A, {'U', 'S'}, 0},
    {0x0016004A, 0x0038A509, {'U', 'S'}, 0}, {0x0016004B, 0x0038AE18, {'O', 'B'}, 0}, {0x0016004C, 0x0038C614, {'U', 'S'}, 0},
    {0x0016004D, 0x0038DA0F, {'U', 'T'}, 0}, {0x0016004E, 0x0038E911, {'D', 'S'}, 0}, {0x0016004F, 0x0038FA08, {'U', 'T'}, 0},
    {0x00160050, 0x00390209, {'U', 'T'}, 0}, {0x00160051, 0x00390B10, {'U', 'T'}, 0}, {0x00160061, 0x00391B15, {'C', 'S'}, 0},
    {0x00160062, 0x00393017, {'O', 'B'}, 0}, {0x00160070, 0x0039470C, {'O', 'B'}, 0}, {0x00160071, 0x0039530E, {'C', 'S'}, 0},
    {0x00160072, 0x0039610B, {'D', 'S'}, 0}, {0x00160073, 0x00396C0F, {'C', 'S'}, 0}, {0x00160074, 0x00397B0C, {'D', 'S'}, 0},
    {0x00160075, 0x0039870E, {'U', 'S'}, 0}, {0x00160076, 0x0039950B, {'D', 'S'}, 0}, {0x00160077, 0x0039A00C, {'D', 'T'}, 0},
    {0x00160078, 0x0039AC0D, {'U', 'T'}, 0}, {0x00160079, 0x0039B909, {'C', 'S'}, 0}, {0x0016007A, 0x0039C20E, {'C', 'S'}, 0},
    {0x0016007B, 0x0039D006, {'D', 'S'}, 0}, {0x0016007C, 0x0039D60B, {'C', 'S'}, 0}, {0x0016007D, 0x0039E108, {'D', 'S'}, 0},
    {0x0016007E, 0x0039E90B, {'C', 'S'}, 0}, {0x0016007F, 0x0039F408, {'D', 'S'}, 0}, {0x00160080, 0x0039FC12, {'C', 'S'}, 0},
    {0x00160081, 0x003A0E0F, {'D', 'S'}, 0}, {0x00160082, 0x003A1D0B, {'U', 'T'}, 0}, {0x00160083, 0x003A2812, {'C', 'S'}, 0},
    {0x00160084, 0x003A3A0F, {'D', 'S'}, 0}, {0x00160085, 0x003A4913, {'C', 'S'}, 0}, {0x00160086, 0x003A5C10, {'D', 'S'}, 0},
    {0x00160087, 0x003A6C11, {'C', 'S'}, 0}, {0x00160088, 0x003A7D0E, {'D', 'S'}, 0}, {0x00160089, 0x003A8B12, {'C', 'S'}, 0},
    {0x0016008A, 0x003A9D0F, {'D', 'S'}, 0}, {0x0016008B, 0x003AAC13, {'O', 'B'}, 0}, {0x0016008C, 0x003ABF12, {'O', 'B'}, 0},
    {0x0016008D, 0x003AD10C, {'D', 'T'}, 0}, {0x0016008E, 0x003ADD0F, {'I', 'S'}, 0}, {0x00161001, 0x003AEC17, {'C', 'S'}, 0},
    {0x00161002, 0x003B0317, {'D', 'S'}, 0}, {0x00161003, 0x003B1A0D, {'C', 'S'}, 0}, {0x00161004, 0x003B270E, {'C', 'S'}, 0},
    {0x00161005, 0x003B351A, {'D', 'S'}, 0}, {0x00180010, 0x003B4F12, {'L', 'O'}, 0}, {0x00180012, 0x003B611A, {'S', 'Q'}, 0},
    {0x00180013, 0x003B7B19, {'F', 'L'}, 0}, {0x00180014, 0x003B9428, {'S', 'Q'}, 0}, {0x00180015, 0x003BBC10, {'C', 'S'}, 0},
    {0x00180020, 0x003BCC10, {'C', 'S'}, 0}, {0x00180021, 0x003BDC0F, {'C', 'S'}, 0}, {0x00180022, 0x003BEB0B, {'C', 'S'}, 0},
    {0x00180023, 0x003BF611, {'C', 'S'}, 0}, {0x00180024, 0x003C070C, {'S', 'H'}, 0}, {0x00180025, 0x003C1309, {'C', 'S'}, 0},
    {0x00180026, 0x003C1C23, {'S', 'Q'}, 0}, {0x00180027, 0x003C3F18, {'T', 'M'}, 0}, {0x00180028, 0x003C5714, {'D', 'S'}, 0},
    {0x00180029, 0x003C6B1C, {'S', 'Q'}, 0}, {0x0018002A, 0x003C8716, {'S', 'Q'}, 0}, {0x00180030, 0x003C9D14, {'L', 'O'}, 0},
    {0x00180031, 0x003CB113, {'L', 'O'}, 0}, {0x00180032, 0x003CC41E, {'D', 'S'}, 0}, {0x00180033, 0x003CE21E, {'D', 'S'}, 0},
    {0x00180034, 0x003D0014, {'L', 'O'}, 0}, {0x00180035, 0x003D1419, {'T', 'M'}, 0}, {0x00180036, 0x003D2D14, {'S', 'Q'}, 0},
    {0x00180037, 0x003D4113, {'C', 'S'}, 0}, {0x00180038, 0x003D5412, {'C', 'S'}, 0}, {0x00180039, 0x003D661A, {'C', 'S'}, 0},
    {0x0018003A, 0x003D8017, {'S', 'T'}, 0}, {0x00180040, 0x003D9708, {'I', 'S'}, 0}, {0x00180042, 0x003D9F13, {'C', 'S'}, 0},
    {0x00180050, 0x003DB20E, {'D', 'S'}, 0}, {0x00180060, 0x003DC003, {'D', 'S'}, 0}, {0x00180070, 0x003DC311, {'I', 'S'}, 0},
    {0x00180071, 0x003DD41F, {'C', 'S'}, 0}, {0x00180072, 0x003DF311, {'D', 'S'}, 0}, {0x00180073, 0x003E0419, {'C', 'S'}, 0},
    {0x00180074, 0x003E1D1D, {'I', 'S'}, 0}, {0x00180075, 0x003E3A23, {'I', 'S'}, 0}, {0x00180080, 0x003E5D0E, {'D', 'S'}, 0},
    {0x00180081, 0x003E6B08, {'D', 'S'}, 0}, {0x00180082, 0x003E730D, {'D', 'S'}, 0}, {0x00180083, 0x003E8010, {'D', 'S'}, 0},
    {0x00180084, 0x003E9010, {'D', 'S'}, 0}, {0x00180085, 0x003EA00D, {'S', 'H'}, 0}, {0x00180086, 0x003EAD0B, {'I', 'S'}, 0},
    {0x00180087, 0x003EB815, {'D', 'S'}, 0}, {0x00180088, 0x003ECD14, {'D', 'S'}, 0}, {0x00180089, 0x003EE11A, {'I', 'S'}, 0},
    {0x00180090, 0x003EFB16, {'D', 'S'}, 0}, {0x00180091, 0x003F110F, {'I', 'S'}, 0}, {0x00180093, 0x003F200F, {'D', 'S'}, 0},
    {0x00180094, 0x003F2F17, {'D', 'S'}, 0}, {0x00180095, 0x003F460E, {'D', 'S'}, 0}, {0x00181000, 0x003F5412, {'L', 'O'}, 0},
    {0x00181002, 0x003F6609, {'U', 'I'}, 0}, {0x00181003, 0x003F6F08, {'L', 'O'}, 0}, {0x00181004, 0x003F7707, {'L', 'O'}, 0},
    {0x00181005, 0x003F7E0B, {'L', 'O'}, 0}, {0x00181006, 0x003F8906, {'L', 'O'}, 0}, {0x00181007, 0x003F8F0A, {'L', 'O'}, 0},
    {0x00181008, 0x003F9908, {'L', 'O'}, 0}, {0x00181009, 0x003FA116, {'U', 'T'}, 0}, {0x0018100A, 0x003FB70B, {'S', 'Q'}, 0},
    {0x0018100B, 0x003FC21A, {'U', 'I'}, 0}, {0x00181010, 0x003FDC18, {'L', 'O'}, 0}, {0x00181011, 0x003FF420, {'L', 'O'}, 0},
    {0x00181012, 0x00401416, {'D', 'A'}, 0}, {0x00181014, 0x00402A16, {'T', 'M'}, 0}, {0x00181016, 0x00404022, {'L', 'O'}, 0},
    {0x00181017, 0x00406222, {'L', 'O'}, 0}, {0x00181018, 0x0040842B, {'L', 'O'}, 0}, {0x00181019, 0x0040AF26, {'L', 'O'}, 0},
    {0x0018101A, 0x0040D525, {'L', 'O'}, 0}, {0x0018101B, 0x0040FA2B, {'L', 'O'}, 0}, {0x00181020, 0x00412510, {'L', 'O'}, 0},
    {0x00181022, 0x00413518, {'S', 'H'}, 0}, {0x00181023, 0x00414D1A, {'L', 'O'}, 0}, {0x00181030, 0x0041670C, {'L', 'O'}, 0},
    {0x00181040, 0x00417312, {'L', 'O'}, 0}, {0x00181041, 0x00418513, {'D', 'S'}, 0}, {0x00181042, 0x00419816, {'T', 'M'}, 0},
    {0x00181043, 0x0041AE15, {'T', 'M'}, 0}, {0x00181044, 0x0041C316, {'D', 'S'}, 0}, {0x00181045, 0x0041D90D, {'I', 'S'}, 0},
    {0x00181046, 0x0041E610, {'D', 'S'}, 0}, {0x00181047, 0x0041F614, {'D', 'S'}, 0}, {0x00181048, 0x00420A17, {'C', 'S'}, 0},
    {0x00181049, 0x00422124, {'D', 'S'}, 0}, {0x00181050, 0x00424511, {'D', 'S'}, 0}, {0x00181060, 0x0042560B, {'D', 'S'}, 0},
    {0x00181061, 0x00426113, {'L', 'O'}, 0}, {0x00181062, 0x0042740F, {'I', 'S'}, 0}, {0x00181063, 0x00428309, {'D', 'S'}, 0},
    {0x00181064, 0x00428C12, {'L', 'O'}, 0}, {0x00181065, 0x00429E0F, {'D', 'S'}, 0}, {0x00181066, 0x0042AD0A, {'D', 'S'}, 0},
    {0x00181067, 0x0042B711, {'D', 'S'}, 0}, {0x00181068, 0x0042C818, {'D', 'S'}, 0}, {0x00181069, 0x0042E011, {'D', 'S'}, 0},
    {0x0018106A, 0x0042F116, {'C', 'S'}, 0}, {0x0018106C, 0x00430716, {'U', 'S'}, 0}, {0x0018106E, 0x00431D15, {'U', 'L'}, 0},
    {0x00181070, 0x00433218, {'L', 'O'}, 0}, {0x00181071, 0x00434A19, {'D', 'S'}, 0}, {0x00181072, 0x0043631C, {'T', 'M'}, 0},
    {0x00181073, 0x00437F1B, {'T', 'M'}, 0}, {0x00181074, 0x00439A15, {'D', 'S'}, 0}, {0x00181075, 0x0043AF14, {'D', 'S'}, 0},
    {0x00181076, 0x0043C31C, {'D', 'S'}, 0}, {0x00181077, 0x0043DF23, {'D', 'S'}, 0}, {0x00181078, 0x00440220, {'D', 'T'}, 0},
    {0x00181079, 0x0044221F, {'D', 'T'}, 0}, {0x00181080, 0x00444111, {'C', 'S'}, 0}, {0x00181081, 0x0044520A, {'I', 'S'}, 0},
    {0x00181082, 0x00445C0B, {'I', 'S'}, 0}, {0x00181083, 0x00446711, {'I', 'S'}, 0}, {0x00181084, 0x00447811, {'I', 'S'}, 0},
    {0x00181085, 0x0044890C, {'L', 'O'}, 0}, {0x00181086, 0x00449509, {'I', 'S'}, 0}, {0x00181088, 0x00449E09, {'I', 'S'}, 0},
    {0x00181090, 0x0044A715, {'I', 'S'}, 0}, {0x00181094, 0x0044BC0D, {'I', 'S'}, 0}, {0x00181100, 0x0044C916, {'D', 'S'}, 0},
    {0x00181110, 0x0044DF18, {'D', 'S'}, 0}, {0x00181111, 0x0044F717, {'D', 'S'}, 0}, {0x00181114, 0x00450E28, {'D', 'S'}, 0},
    {0x00181120, 0x00453612, {'D', 'S'}, 0}, {0x00181121, 0x00454812, {'D', 'S'}, 0}, {0x00181130, 0x00455A0B, {'D', 'S'}, 0},
    {0x00181131, 0x0045650D, {'D', 'S'}, 0}, {0x00181134, 0x0045720B, {'C', 'S'}, 0}, {0x00181135, 0x00457D16, {'D', 'S'}, 0},
    {0x00181136, 0x00459315, {'D', 'S'}, 0}, {0x00181137, 0x0045A81A, {'D', 'S'}, 0}, {0x00181138, 0x0045C20A, {'D', 'S'}, 0},
    {0x0018113A, 0x0045CC09, {'C', 'S'}, 0}, {0x00181140, 0x0045D511, {'C', 'S'}, 0}, {0x00181141, 0x0045E617, {'D', 'S'}, 0},
    {0x00181142, 0x0045FD0E, {'D', 'S'}, 0}, {0x00181143, 0x00460B07, {'D', 'S'}, 0}, {0x00181144, 0x0046120B, {'D', 'S'}, 0},
    {0x00181145, 0x00461D16, {'D', 'S'}, 0}, {0x00181146, 0x00463316, {'D', 'S'}, 0}, {0x00181147, 0x00464910, {'C', 'S'}, 0},
    {0x00181149, 0x00465915, {'I', 'S'}, 0}, {0x00181150, 0x00466E0C, {'I', 'S'}, 0}, {0x00181151, 0x00467A0F, {'I', 'S'}, 0},
    {0x00181152, 0x00468908, {'I', 'S'}, 0}, {0x00181153, 0x0046910D, {'I', 'S'}, 0}, {0x00181154, 0x00469E11, {'D', 'S'}, 0},
    {0x00181155, 0x0046AF10, {'C', 'S'}, 0}, {0x00181156, 0x0046BF11, {'C', 'S'}, 0}, {0x0018115A, 0x0046D00D, {'C', 'S'}, 0},
    {0x0018115E, 0x0046DD22, {'D', 'S'}, 0}, {0x00181160, 0x0046FF0A, {'S', 'H'}, 0}, {0x00181161, 0x0047090D, {'L', 'O'}, 0},
    {0x00181162, 0x0047160F, {'D', 'S'}, 0}, {0x00181164, 0x00472512, {'D', 'S'}, 0}, {0x00181166, 0x00473704, {'C', 'S'}, 0},
    {0x00181170, 0x00473B0E, {'I', 'S'}, 0}, {0x00181180, 0x00474912, {'S', 'H'}, 0}, {0x00181181, 0x00475B0E, {'C', 'S'}, 0},
    {0x00181182, 0x0047690D, {'I', 'S'}, 0}, {0x00181183, 0x0047760C, {'D', 'S'}, 0}, {0x00181184, 0x0047820C, {'D', 'S'}, 0},
    {0x00181190, 0x00478E0A, {'D', 'S'}, 0}, {0x00181191, 0x00479813, {'C', 'S'}, 0}, {0x001811A0, 0x0047AB11, {'D', 'S'}, 0},
    {0x001811A2, 0x0047BC10, {'D', 'S'}, 0}, {0x001811A3, 0x0047CC13, {'D', 'S'}, 0}, {0x001811A4, 0x0047DF11, {'L', 'O'}, 0},
    {0x001811A5, 0x0047F016, {'D', 'S'}, 0}, {0x001811B0, 0x0048060F, {'L', 'O'}, 0}, {0x001811B1, 0x0048150C, {'L', 'O'}, 0},
    {0x001811B2, 0x0048211B, {'C', 'S'}, 0}, {0x001811B3, 0x00483C1A, {'C', 'S'}, 0}, {0x001811B4, 0x00485627, {'C', 'S'}, 0},
    {0x001811B5, 0x00487D2D, {'I', 'S'}, 0}, {0x001811B6, 0x0048AA25, {'C', 'S'}, 0}, {0x001811B7, 0x0048CF1B, {'F', 'D'}, 0},
    {0x001811B8, 0x0048EA21, {'S', 'Q'}, 0}, {0x001811B9, 0x00490B16, {'F', 'D'}, 0}, {0x001811BA, 0x00492116, {'S', 'Q'}, 0},
    {0x001811BB, 0x0049371B, {'L', 'O'}, 0}, {0x001811BC, 0x00495219, {'S', 'Q'}, 0}, {0x001811BD, 0x00496B15, {'F', 'D'}, 0},
    {0x001811BE, 0x0049801A, {'C', 'S'}, 0}, {0x001811BF, 0x00499A1A, {'S', 'Q'}, 0}, {0x001811C0, 0x0049B41A, {'C', 'S'}, 0},
    {0x001811C1, 0x0049CE26, {'S', 'Q'}, 0}, {0x00181200, 0x0049F415, {'D', 'A'}, 0}, {0x00181201, 0x004A0915, {'T', 'M'}, 0},
    {0x00181202, 0x004A1E19, {'D', 'T'}, 0}, {0x00181203, 0x004A3713, {'D', 'T'}, 0}, {0x00181210, 0x004A4A11, {'S', 'H'}, 0},
    {0x00181240, 0x004A5B1D, {'I', 'S'}, 0}, {0x00181242, 0x004A7813, {'I', 'S'}, 0}, {0x00181243, 0x004A8B09, {'I', 'S'}, 0},
    {0x00181244, 0x004A941B, {'U', 'S'}, 0}, {0x00181250, 0x004AAF0F, {'S', 'H'}, 0}, {0x00181251, 0x004ABE10, {'S', 'H'}, 0},
    {0x00181260, 0x004ACE09, {'S', 'H'}, 0}, {0x00181261, 0x004AD70C, {'L', 'O'}, 0}, {0x00181271, 0x004AE317, {'F', 'D'}, 0},
    {0x00181272, 0x004AFA34, {'S', 'Q'}, 0}, {0x00181300, 0x004B2E0C, {'D', 'S'}, 0}, {0x00181301, 0x004B3A12, {'C', 'S'}, 0},
    {0x00181302, 0x004B4C0A, {'I', 'S'}, 0}, {0x00181310, 0x004B5611, {'U', 'S'}, 0}, {0x00181312, 0x004B671D, {'C', 'S'}, 0},
    {0x00181314, 0x004B8409, {'D', 'S'}, 0}, {0x00181315, 0x004B8D15, {'C', 'S'}, 0}, {0x00181316, 0x004BA203, {'D', 'S'}, 0},
    {0x00181318, 0x004BA504, {'D', 'S'}, 0}, {0x00181320, 0x004BA905, {'F', 'L'}, 0}, {0x00181400, 0x004BAE26, {'L', 'O'}, 0},
    {0x00181401, 0x004BD41F, {'L', 'O'}, 0}, {0x00181402, 0x004BF313, {'C', 'S'}, 0}, {0x00181403, 0x004C060C, {'C', 'S'}, 0},
    {0x00181404, 0x004C1210, {'U', 'S'}, 0}, {0x00181405, 0x004C2214, {'I', 'S'}, 0}, {0x00181411, 0x004C360D, {'D', 'S'}, 0},
    {0x00181412, 0x004C4313, {'D', 'S'}, 0}, {0x00181413, 0x004C560E, {'D', 'S'}, 0}, {0x00181450, 0x004C6410, {'D', 'S'}, 0},
    {0x00181460, 0x004C740F, {'D', 'S'}, 0}, {0x00181470, 0x004C8309, {'D', 'S'}, 0}, {0x00181480, 0x004C8C08, {'D', 'S'}, 0},
    {0x00181490, 0x004C9408, {'C', 'S'}, 0}, {0x00181491, 0x004C9C09, {'C', 'S'}, 0}, {0x00181495, 0x004CA521, {'I', 'S'}, 0},
    {0x00181500, 0x004CC610, {'C', 'S'}, 0}, {0x00181508, 0x004CD60E, {'C', 'S'}, 0}, {0x00181510, 0x004CE416, {'D', 'S'}, 0},
    {0x00181511, 0x004CFA18, {'D', 'S'}, 0}, {0x00181520, 0x004D121F, {'D', 'S'}, 0}, {0x00181521, 0x004D3121, {'D', 'S'}, 0},
    {0x00181530, 0x004D5214, {'D', 'S'}, 0}, {0x00181531, 0x004D6616, {'D', 'S'}, 0}, {0x00181600, 0x004D7C0C, {'C', 'S'}, 0},
    {0x00181602, 0x004D8817, {'I', 'S'}, 0}, {0x00181604, 0x004D9F18, {'I', 'S'}, 0}, {0x00181606, 0x004DB71A, {'I', 'S'}, 0},
    {0x00181608, 0x004DD11A, {'I', 'S'}, 0}, {0x00181610, 0x004DEB17, {'I', 'S'}, 0}, {0x00181612, 0x004E0217, {'I', 'S'}, 0},
    {0x00181620, 0x004E191D, {'I', 'S'}, 0}, {0x00181622, 0x004E3618, {'U', 'S'}, 0}, {0x00181623, 0x004E4E13, {'U', 'S'}, 0},
    {0x00181624, 0x004E6123, {'U', 'S'}, 0}, {0x00181630, 0x004E8410, {'C', 'S'}, 0}, {0x00181631, 0x004E9417, {'F', 'D'}, 0},
    {0x00181632, 0x004EAB18, {'F', 'D'}, 0}, {0x00181633, 0x004EC31A, {'F', 'D'}, 0}, {0x00181634, 0x004EDD1A, {'F', 'D'}, 0},
    {0x00181635, 0x004EF717, {'F', 'D'}, 0}, {0x00181636, 0x004F0E19, {'F', 'D'}, 0}, {0x00181637, 0x004F2719, {'U', 'L'}, 0},
    {0x00181638, 0x004F401D, {'O', 'F'}, 0}, {0x00181700, 0x004F5D0F, {'C', 'S'}, 0}, {0x00181702, 0x004F6C1A, {'I', 'S'}, 0},
    {0x00181704, 0x004F861B, {'I', 'S'}, 0}, {0x00181706, 0x004FA11D, {'I', 'S'}, 0}, {0x00181708, 0x004FBE1D, {'I', 'S'}, 0},
    {0x00181710, 0x004FDB1A, {'I', 'S'}, 0}, {0x00181712, 0x004FF51A, {'I', 'S'}, 0}, {0x00181720, 0x00500F20, {'I', 'S'}, 0},
    {0x00181800, 0x00502F1B, {'C', 'S'}, 0}, {0x00181801, 0x00504A0A, {'S', 'H'}, 0}, {0x00181802, 0x00505418, {'C', 'S'}, 0},
    {0x00181803, 0x00506C10, {'L', 'O'}, 0}, {0x00182001, 0x00507C10, {'I', 'S'}, 0}, {0x00182002, 0x00508C10, {'S', 'H'}, 0},
    {0x00182003, 0x00509C17, {'D', 'S'}, 0}, {0x00182004, 0x0050B319, {'D', 'S'}, 0}, {0x00182005, 0x0050CC13, {'D', 'S'}, 0},
    {0x00182006, 0x0050DF18, {'S', 'H'}, 0}, {0x00182010, 0x0050F71A, {'D', 'S'}, 0}, {0x00182020, 0x00511122, {'C', 'S'}, 0},
    {0x00182030, 0x00513315, {'D', 'S'}, 0}, {0x00182041, 0x00514814, {'S', 'Q'}, 0}, {0x00182042, 0x00515C09, {'U', 'I'}, 0},
    {0x00182043, 0x00516518, {'F', 'L'}, 0}, {0x00182044, 0x00517D18, {'F', 'L'}, 0}, {0x00182045, 0x0051950B, {'S', 'H'}, 0},
    {0x00182046, 0x0051A00F, {'F', 'L'}, 0}, {0x00183100, 0x0051AF0F, {'C', 'S'}, 0}, {0x00183101, 0x0051BE10, {'D', 'S'}, 0},
    {0x00183102, 0x0051CE0D, {'D', 'S'}, 0}, {0x00183103, 0x0051DB1C, {'I', 'S'}, 0}, {0x00183104, 0x0051F71B, {'I', 'S'}, 0},
    {0x00183105, 0x0052120C, {'I', 'S'}, 0}, {0x00184000, 0x00521E1B, {'L', 'T'}, 0}, {0x00185000, 0x0052390B, {'S', 'H'}, 0},
    {0x00185010, 0x0052440E, {'L', 'O'}, 0}, {0x00185011, 0x00525220, {'S', 'Q'}, 0}, {0x00185012, 0x0052720A, {'D', 'S'}, 0},
    {0x00185020, 0x00527C12, {'L', 'O'}, 0}, {0x00185021, 0x00528E1E, {'L', 'O'}, 0}, {0x00185022, 0x0052AC0F, {'D', 'S'}, 0},
    {0x00185024, 0x0052BB10, {'D', 'S'}, 0}, {0x00185026, 0x0052CB13, {'D', 'S'}, 0}, {0x00185027, 0x0052DE16, {'D', 'S'}, 0},
    {0x00185028, 0x0052F41B, {'D', 'S'}, 0}, {0x00185029, 0x00530F1D, {'D', 'S'}, 0}, {0x00185030, 0x00532C14, {'D', 'S'}, 0},
    {0x00185040, 0x00534011, {'D', 'S'}, 0}, {0x00185050, 0x00535110, {'I', 'S'}, 0}, {0x00185100, 0x0053610F, {'C', 'S'}, 0},
    {0x00185101, 0x0053700C, {'C', 'S'}, 0}, {0x00185104, 0x00537C23, {'S', 'Q'}, 0}, {0x00185210, 0x00539F21, {'D', 'S'}, 0},
    {0x00185212, 0x0053C01E, {'D', 'S'}, 0}, {0x00186000, 0x0053DE0B, {'D', 'S'}, 0}, {0x00186011, 0x0053E91B, {'S', 'Q'}, 0},
    {0x00186012, 0x00540413, {'U', 'S'}, 0}, {0x00186014, 0x0054170E, {'U', 'S'}, 0}, {0x00186016, 0x0054250B, {'U', 'L'}, 0},
    {0x00186018, 0x00543013, {'U', 'L'}, 0}, {0x0018601A, 0x00544313, {'U', 'L'}, 0}, {0x0018601C, 0x00545613, {'U', 'L'}, 0},
    {0x0018601E, 0x00546913, {'U', 'L'}, 0}, {0x00186020, 0x00547C10, {'S', 'L'}, 0}, {0x00186022, 0x00548C10, {'S', 'L'}, 0},
    {0x00186024, 0x00549C17, {'U', 'S'}, 0}, {0x00186026, 0x0054B317, {'U', 'S'}, 0}, {0x00186028, 0x0054CA1C, {'F', 'D'}, 0},
    {0x0018602A, 0x0054E61C, {'F', 'D'}, 0}, {0x0018602C, 0x0055020E, {'F', 'D'}, 0}, {0x0018602E, 0x0055100E, {'F', 'D'}, 0},
    {0x00186030, 0x00551E13, {'U', 'L'}, 0}, {0x00186031, 0x0055310E, {'C', 'S'}, 0}, {0x00186032, 0x00553F18, {'U', 'L'}, 0},
    {0x00186034, 0x00555716, {'F', 'D'}, 0}, {0x00186036, 0x00556D0D, {'F', 'D'}, 0}, {0x00186038, 0x00557A2B, {'U', 'L'}, 0},
    {0x00186039, 0x0055A51C, {'S', 'L'}, 0}, {0x0018603A, 0x0055C12B, {'U', 'L'}, 0}, {0x0018603B, 0x0055EC1C, {'S', 'L'}, 0},
    {0x0018603C, 0x0056081F, {'U', 'L'}, 0}, {0x0018603D, 0x00562710, {'S', 'L'}, 0}, {0x0018603E, 0x0056371F, {'U', 'L'}, 0},
    {0x0018603F, 0x00565610, {'S', 'L'}, 0}, {0x00186040, 0x0056661F, {'U', 'L'}, 0}, {0x00186041, 0x00568510, {'S', 'L'}, 0},
    {0x00186042, 0x0056951F, {'U', 'L'}, 0}, {0x00186043, 0x0056B410, {'S', 'L'}, 0}, {0x00186044, 0x0056C41A, {'U', 'S'}, 0},
    {0x00186046, 0x0056DE12, {'U', 'L'}, 0}, {0x00186048, 0x0056F018, {'U', 'L'}, 0}, {0x0018604A, 0x00570817, {'U', 'L'}, 0},
    {0x0018604C, 0x00571F1B, {'U', 'S'}, 0}, {0x0018604E, 0x00573A16, {'U', 'S'}, 0}, {0x00186050, 0x00575018, {'U', 'L'}, 0},
    {0x00186052, 0x00576813, {'U', 'L'}, 0}, {0x00186054, 0x00577B13, {'F', 'D'}, 0}, {0x00186056, 0x00578E14, {'U', 'L'}, 0},
    {0x00186058, 0x0057A212, {'U', 'L'}, 0}, {0x0018605A, 0x0057B416, {'F', 'L'}, 0}, {0x00186060, 0x0057CA0F, {'F', 'L'}, 0},
    {0x00186070, 0x0057D91B, {'U', 'S'}, 0}, {0x00187000, 0x0057F41D, {'C', 'S'}, 0}, {0x00187001, 0x00581113, {'D', 'S'}, 0},
    {0x00187004, 0x0058240C, {'C', 'S'}, 0}, {0x00187005, 0x00583015, {'C', 'S'}, 0}, {0x00187006, 0x00584513, {'L', 'T'}, 0},
    {0x00187008, 0x0058580C, {'L', 'T'}, 0}, {0x0018700A, 0x0058640A, {'S', 'H'}, 0}, {0x0018700C, 0x00586E1D, {'D', 'A'}, 0},
    {0x0018700E, 0x00588B1D, {'T', 'M'}, 0}, {0x00187010, 0x0058A827, {'I', 'S'}, 0}, {0x00187011, 0x0058CF24, {'I', 'S'}, 0},
    {0x00187012, 0x0058F31D, {'D', 'S'}, 0}, {0x00187014, 0x00591012, {'D', 'S'}, 0}, {0x00187016, 0x00592224, {'D', 'S'}, 0},
    {0x0018701A, 0x0059460F, {'D', 'S'}, 0}, {0x00187020, 0x0059551B, {'D', 'S'}, 0}, {0x00187022, 0x00597016, {'D', 'S'}, 0},
    {0x00187024, 0x00598613, {'C', 'S'}, 0}, {0x00187026, 0x00599918, {'D', 'S'}, 0}, {0x00187028, 0x0059B114, {'D', 'S'}, 0},
    {0x0018702A, 0x0059C518, {'L', 'O'}, 0}, {0x0018702B, 0x0059DD1D, {'L', 'O'}, 0}, {0x00187030, 0x0059FA11, {'D', 'S'}, 0},
    {0x00187032, 0x005A0B13, {'D', 'S'}, 0}, {0x00187034, 0x005A1E19, {'C', 'S'}, 0}, {0x00187036, 0x005A3720, {'F', 'L'}, 0},
    {0x00187038, 0x005A5727, {'F', 'L'}, 0}, {0x00187040, 0x005A7E15, {'L', 'T'}, 0}, {0x00187041, 0x005A9313, {'L', 'T'}, 0},
    {0x00187042, 0x005AA60D, {'D', 'S'}, 0}, {0x00187044, 0x005AB309, {'D', 'S'}, 0}, {0x00187046, 0x005ABC0F, {'I', 'S'}, 0},
    {0x00187048, 0x005ACB0A, {'D', 'S'}, 0}, {0x0018704C, 0x005AD511, {'D', 'S'}, 0}, {0x00187050, 0x005AE60E, {'C', 'S'}, 0},
    {0x00187052, 0x005AF416, {'D', 'S'}, 0}, {0x00187054, 0x005B0A16, {'D', 'S'}, 0}, {0x00187056, 0x005B201B, {'F', 'L'}, 0},
    {0x00187058, 0x005B3B1B, {'F', 'L'}, 0}, {0x00187060, 0x005B5613, {'C', 'S'}, 0}, {0x00187062, 0x005B691E, {'L', 'T'}, 0},
    {0x00187064, 0x005B870E, {'C', 'S'}, 0}, {0x00187065, 0x005B9511, {'D', 'S'}, 0}, {0x00188150, 0x005BA610, {'D', 'S'}, 0},
    {0x00188151, 0x005BB613, {'D', 'S'}, 0}, {0x00189004, 0x005BC914, {'C', 'S'}, 0}, {0x00189005, 0x005BDD11, {'S', 'H'}, 0},
    {0x00189006, 0x005BEE19, {'S', 'Q'}, 0}, {0x00189008, 0x005C0711, {'C', 'S'}, 0}, {0x00189009, 0x005C1811, {'C', 'S'}, 0},
    {0x00189010, 0x005C2910, {'C', 'S'}, 0}, {0x00189011, 0x005C3910, {'C', 'S'}, 0}, {0x00189012, 0x005C4915, {'C', 'S'}, 0},
    {0x00189014, 0x005C5E0D, {'C', 'S'}, 0}, {0x00189015, 0x005C6B14, {'C', 'S'}, 0}, {0x00189016, 0x005C7F08, {'C', 'S'}, 0},
    {0x00189017, 0x005C8718, {'C', 'S'}, 0}, {0x00189018, 0x005C9F17, {'C', 'S'}, 0}, {0x00189019, 0x005CB611, {'F', 'D'}, 0},
    {0x00189020, 0x005CC715, {'C', 'S'}, 0}, {0x00189021, 0x005CDC0D, {'C', 'S'}, 0}, {0x00189022, 0x005CE912, {'C', 'S'}, 0},
    {0x00189024, 0x005CFB12, {'C', 'S'}, 0}, {0x00189025, 0x005D0D1D, {'C', 'S'}, 0}, {0x00189026, 0x005D2A1C, {'C', 'S'}, 0},
    {0x00189027, 0x005D4614, {'C', 'S'}, 0}, {0x00189028, 0x005D5A07, {'C', 'S'}, 0}, {0x00189029, 0x005D6111, {'C', 'S'}, 0},
    {0x00189030, 0x005D7218, {'F', 'D'}, 0}, {0x00189032, 0x005D8A19, {'C', 'S'}, 0}, {0x00189033, 0x005DA318, {'C', 'S'}, 0},
    {0x00189034, 0x005DBB20, {'C', 'S'}, 0}, {0x00189035, 0x005DDB0C, {'F', 'D'}, 0}, {0x00189036, 0x005DE717, {'C', 'S'}, 0},
    {0x00189037, 0x005DFE1F, {'C', 'S'}, 0}, {0x00189041, 0x005E1D1B, {'L', 'O'}, 0}, {0x00189042, 0x005E3815, {'S', 'Q'}, 0},
    {0x00189043, 0x005E4D0F, {'C', 'S'}, 0}, {0x00189044, 0x005E5C15, {'C', 'S'}, 0}, {0x00189045, 0x005E711B, {'S', 'Q'}, 0},
    {0x00189046, 0x005E8C16, {'L', 'O'}, 0}, {0x00189047, 0x005EA214, {'S', 'H'}, 0}, {0x00189048, 0x005EB614, {'C', 'S'}, 0},
    {0x00189049, 0x005ECA16, {'S', 'Q'}, 0}, {0x00189050, 0x005EE01C, {'L', 'O'}, 0}, {0x00189051, 0x005EFC10, {'C', 'S'}, 0},
    {0x00189052, 0x005F0C0D, {'F', 'D'}, 0}, {0x00189053, 0x005F1916, {'F', 'D'}, 0}, {0x00189054, 0x005F2F1B, {'C', 'S'}, 0},
    {0x00189058, 0x005F4A23, {'U', 'S'}, 0}, {0x00189059, 0x005F6D0A, {'C', 'S'}, 0}, {0x00189060, 0x005F7710, {'C', 'S'}, 0},
    {0x00189061, 0x005F8713, {'F', 'D'}, 0}, {0x00189062, 0x005F9A10, {'C', 'S'}, 0}, {0x00189063, 0x005FAA20, {'F', 'D'}, 0},
    {0x00189064, 0x005FCA0F, {'C', 'S'}, 0}, {0x00189065, 0x005FD913, {'C', 'S'}, 0}, {0x00189066, 0x005FEC11, {'U', 'S'}, 0},
    {0x00189067, 0x005FFD12, {'C', 'S'}, 0}, {0x00189069, 0x00600F1E, {'F', 'D'}, 0}, {0x00189070, 0x00602D1A, {'F', 'D'}, 0},
    {0x00189073, 0x00604713, {'F', 'D'}, 0}, {0x00189074, 0x00605A18, {'D', 'T'}, 0}, {0x00189075, 0x00607217, {'C', 'S'}, 0},
    {0x00189076, 0x00608922, {'S', 'Q'}, 0}, {0x00189077, 0x0060AB13, {'C', 'S'}, 0}, {0x00189078, 0x0060BE1C, {'C', 'S'}, 0},
    {0x00189079, 0x0060DA0E, {'F', 'D'}, 0}, {0x00189080, 0x0060E818, {'S', 'T'}, 0}, {0x00189081, 0x0061000E, {'C', 'S'}, 0},
    {0x00189082, 0x00610E11, {'F', 'D'}, 0}, {0x00189083, 0x00611F19, {'S', 'Q'}, 0}, {0x00189084, 0x00613815, {'S', 'Q'}, 0},
    {0x00189085, 0x00614D13, {'C', 'S'}, 0}, {0x00189087, 0x0061600F, {'F', 'D'}, 0}, {0x00189089, 0x00616F1C, {'F', 'D'}, 0},
    {0x00189090, 0x00618B19, {'F', 'D'}, 0}, {0x00189091, 0x0061A41C, {'F', 'D'}, 0}, {0x00189092, 0x0061C023, {'S', 'Q'}, 0},
    {0x00189093, 0x0061E31A, {'U', 'S'}, 0}, {0x00189094, 0x0061FD10, {'C', 'S'}, 0}, {0x00189095, 0x00620D20, {'U', 'L'}, 0},
    {0x00189096, 0x00622D2D, {'F', 'D'}, 0}, {0x00189098, 0x00625A14, {'F', 'D'}, 0}, {0x00189100, 0x00626E0F, {'C', 'S'}, 0},
    {0x00189101, 0x00627D13, {'C', 'S'}, 0}, {0x00189103, 0x00629021, {'S', 'Q'}, 0}, {0x00189104, 0x0062B10D, {'F', 'D'}, 0},
    {0x00189105, 0x0062BE0F, {'F', 'D'}, 0}, {0x00189106, 0x0062CD0F, {'F', 'D'}, 0}, {0x00189107, 0x0062DC1B, {'S', 'Q'}, 0},
    {0x00189112, 0x0062F724, {'S', 'Q'}, 0}, {0x00189114, 0x00631B0E, {'S', 'Q'}, 0}, {0x00189115, 0x00632912, {'S', 'Q'}, 0},
    {0x00189117, 0x00633B13, {'S', 'Q'}, 0}, {0x00189118, 0x00634E1E, {'S', 'Q'}, 0}, {0x00189119, 0x00636C12, {'S', 'Q'}, 0},
    {0x00189125, 0x00637E15, {'S', 'Q'}, 0}, {0x00189126, 0x0063931A, {'S', 'Q'}, 0}, {0x00189127, 0x0063AD22, {'U', 'L'}, 0},
    {0x00189147, 0x0063CF17, {'C', 'S'}, 0}, {0x00189151, 0x0063E616, {'D', 'T'}, 0}, {0x00189152, 0x0063FC17, {'S', 'Q'}, 0},
    {0x00189155, 0x00641321, {'F', 'D'}, 0}, {0x00189159, 0x0064342B, {'U', 'L'}, 0}, {0x00189166, 0x00645F18, {'C', 'S'}, 0},
    {0x00189168, 0x00647724, {'F', 'D'}, 0}, {0x00189169, 0x00649B1D, {'C', 'S'}, 0}, {0x00189170, 0x0064B826, {'C', 'S'}, 0},
    {0x00189171, 0x0064DE17, {'C', 'S'}, 0}, {0x00189172, 0x0064F51F, {'C', 'S'}, 0}, {0x00189173, 0x00651416, {'C', 'S'}, 0},
    {0x00189174, 0x00652A1E, {'C', 'S'}, 0}, {0x00189175, 0x00654823, {'L', 'O'}, 0}, {0x00189176, 0x00656B15, {'S', 'Q'}, 0},
    {0x00189177, 0x00658011, {'C', 'S'}, 0}, {0x00189178, 0x0065910D, {'C', 'S'}, 0}, {0x00189179, 0x00659E20, {'C', 'S'}, 0},
    {0x00189180, 0x0065BE12, {'C', 'S'}, 0}, {0x00189181, 0x0065D01B, {'F', 'D'}, 0}, {0x00189182, 0x0065EB0E, {'F', 'D'}, 0},
    {0x00189183, 0x0065F919, {'C', 'S'}, 0}, {0x00189184, 0x0066120C, {'F', 'D'}, 0}, {0x00189185, 0x00661E31, {'S', 'T'}, 0},
    {0x00189186, 0x00664F19, {'S', 'H'}, 0}, {0x00189195, 0x00666830, {'F', 'D'}, 0}, {0x00189196, 0x00669830, {'F', 'D'}, 0},
    {0x00189197, 0x0066C81A, {'S', 'Q'}, 0}, {0x00189198, 0x0066E219, {'C', 'S'}, 0}, {0x00189199, 0x0066FB1E, {'C', 'S'}, 0},
    {0x00189200, 0x0067191D, {'C', 'S'}, 0}, {0x00189214, 0x00673618, {'C', 'S'}, 0}, {0x00189217, 0x00674E1C, {'F', 'D'}, 0},
    {0x00189218, 0x00676A19, {'F', 'D'}, 0}, {0x00189219, 0x00678312, {'S', 'S'}, 0}, {0x00189220, 0x00679518, {'F', 'D'}, 0},
    {0x00189226, 0x0067AD18, {'S', 'Q'}, 0}, {0x00189227, 0x0067C51F, {'S', 'Q'}, 0}, {0x00189231, 0x0067E426, {'U', 'S'}, 0},
    {0x00189232, 0x00680A29, {'U', 'S'}, 0}, {0x00189234, 0x00683323, {'U', 'L'}, 0}, {0x00189236, 0x00685614, {'C', 'S'}, 0},
    {0x00189239, 0x00686A1E, {'S', 'Q'}, 0}, {0x00189240, 0x00688811, {'U', 'S'}, 0}, {0x00189241, 0x00689917, {'U', 'S'}, 0},
    {0x00189250, 0x0068B01C, {'C', 'S'}, 0}, {0x00189251, 0x0068CC1E, {'S', 'Q'}, 0}, {0x00189252, 0x0068EA17, {'L', 'O'}, 0},
    {0x00189253, 0x0069010D, {'U', 'S'}, 0}, {0x00189254, 0x00690E10, {'F', 'D'}, 0}, {0x00189255, 0x00691E12, {'F', 'D'}, 0},
    {0x00189256, 0x00693012, {'F', 'D'}, 0}, {0x00189257, 0x0069420A, {'C', 'S'}, 0}, {0x00189258, 0x00694C15, {'U', 'L'}, 0},
    {0x00189259, 0x0069610E, {'C', 'S'}, 0}, {0x0018925A, 0x00696F13, {'F', 'D'}, 0}, {0x0018925B, 0x00698215, {'L', 'O'}, 0},
    {0x0018925C, 0x00699712, {'C', 'S'}, 0}, {0x0018925D, 0x0069A91C, {'S', 'Q'}, 0}, {0x0018925E, 0x0069C517, {'L', 'O'}, 0},
    {0x0018925F, 0x0069DC17, {'U', 'L'}, 0}, {0x00189260, 0x0069F30F, {'S', 'Q'}, 0}, {0x00189295, 0x006A0229, {'F', 'D'}, 0},
    {0x00189296, 0x006A2B29, {'F', 'D'}, 0}, {0x00189297, 0x006A5419, {'C', 'S'}, 0}, {0x00189298, 0x006A6D10, {'I', 'S'}, 0},
    {0x00189301, 0x006A7D19, {'S', 'Q'}, 0}, {0x00189302, 0x006A960F, {'C', 'S'}, 0}, {0x00189303, 0x006AA509, {'F', 'D'}, 0},
    {0x00189304, 0x006AAE1C, {'S', 'Q'}, 0}, {0x00189305, 0x006ACA0E, {'F', 'D'}, 0}, {0x00189306, 0x006AD816, {'F', 'D'}, 0},
    {0x00189307, 0x006AEE15, {'F', 'D'}, 0}, {0x00189308, 0x006B0317, {'S', 'Q'}, 0}, {0x00189309, 0x006B1A0A, {'F', 'D'}, 0},
    {0x00189310, 0x006B2414, {'F', 'D'}, 0}, {0x00189311, 0x006B3811, {'F', 'D'}, 0}, {0x00189312, 0x006B4912, {'S', 'Q'}, 0},
    {0x00189313, 0x006B5B1B, {'F', 'D'}, 0}, {0x00189314, 0x006B7618, {'S', 'Q'}, 0}, {0x00189315, 0x006B8E17, {'C', 'S'}, 0},
    {0x00189316, 0x006BA516, {'C', 'S'}, 0}, {0x00189317, 0x006BBB19, {'F', 'D'}, 0}, {0x00189318, 0x006BD421, {'F', 'D'}, 0},
    {0x00189319, 0x006BF513, {'F', 'D'}, 0}, {0x00189320, 0x006C080B, {'S', 'H'}, 0}, {0x00189321, 0x006C1312, {'S', 'Q'}, 0},
    {0x00189322, 0x006C251A, {'F', 'D'}, 0}, {0x00189323, 0x006C3F16, {'C', 'S'}, 0}, {0x00189324, 0x006C551B, {'F', 'D'}, 0},
    {0x00189325, 0x006C7015, {'S', 'Q'}, 0}, {0x00189326, 0x006C8512, {'S', 'Q'}, 0}, {0x00189327, 0x006C970D, {'F', 'D'}, 0},
    {0x00189328, 0x006CA410, {'F', 'D'}, 0}, {0x00189329, 0x006CB418, {'S', 'Q'}, 0}, {0x00189330, 0x006CCC13, {'F', 'D'}, 0},
    {0x00189332, 0x006CDF0D, {'F', 'D'}, 0}, {0x00189333, 0x006CEC12, {'C', 'S'}, 0}, {0x00189334, 0x006CFE0F, {'C', 'S'}, 0},
    {0x00189335, 0x006D0D24, {'F', 'D'}, 0}, {0x00189337, 0x006D3118, {'U', 'S'}, 0}, {0x00189338, 0x006D4923, {'S', 'Q'}, 0},
    {0x00189340, 0x006D6C25, {'S', 'Q'}, 0}, {0x00189341, 0x006D911A, {'S', 'Q'}, 0}, {0x00189342, 0x006DAB1E, {'C', 'S'}, 0},
    {0x00189343, 0x006DC91A, {'C', 'S'}, 0}, {0x00189344, 0x006DE317, {'C', 'S'}, 0}, {0x00189345, 0x006DFA07, {'F', 'D'}, 0},
    {0x00189346, 0x006E011B, {'S', 'Q'}, 0}, {0x00189351, 0x006E1C1F, {'F', 'L'}, 0}, {0x00189352, 0x006E3B1E, {'F', 'L'}, 0},
    {0x00189353, 0x006E5915, {'F', 'L'}, 0}, {0x00189360, 0x006E6E1E, {'S', 'Q'}, 0}, {0x00189361, 0x006E8C18, {'C', 'S'}, 0},
    {0x00189362, 0x006EA420, {'S', 'Q'}, 0}, {0x00189363, 0x006EC41F, {'S', 'Q'}, 0}, {0x00189364, 0x006EE324, {'S', 'Q'}, 0},
    {0x00189365, 0x006F071F, {'S', 'Q'}, 0}, {0x00189366, 0x006F260F, {'U', 'S'}, 0}, {0x00189367, 0x006F350C, {'U', 'C'}, 0},
    {0x00189368, 0x006F411A, {'C', 'S'}, 0}, {0x00189369, 0x006F5B13, {'D', 'T'}, 0}, {0x0018936A, 0x006F6E11, {'D', 'T'}, 0},
    {0x0018936B, 0x006F7F14, {'U', 'S'}, 0}, {0x0018936C, 0x006F931D, {'D', 'S'}, 0}, {0x0018936D, 0x006FB020, {'D', 'S'}, 0},
    {0x0018936E, 0x006FD012, {'D', 'S'}, 0}, {0x0018936F, 0x006FE221, {'S', 'Q'}, 0}, {0x00189370, 0x00700311, {'U', 'S'}, 0},
    {0x00189371, 0x0070140E, {'U', 'C'}, 0}, {0x00189372, 0x00702217, {'C', 'S'}, 0}, {0x00189373, 0x00703911, {'S', 'T'}, 0},
    {0x00189374, 0x00704A10, {'D', 'S'}, 0}, {0x00189375, 0x00705A10, {'D', 'S'}, 0}, {0x00189376, 0x00706A1B, {'U', 'S'}, 0},
    {0x00189377, 0x00708519, {'U', 'S'}, 0}, {0x00189378, 0x00709E13, {'U', 'S'}, 0}, {0x00189379, 0x0070B119, {'S', 'Q'}, 0},
    {0x0018937A, 0x0070CA16, {'U', 'S'}, 0}, {0x0018937B, 0x0070E021, {'U', 'T'}, 0}, {0x0018937C, 0x0071011D, {'F', 'D'}, 0},
    {0x0018937D, 0x00711E14, {'S', 'Q'}, 0}, {0x0018937E, 0x00713213, {'C', 'S'}, 0}, {0x0018937F, 0x00714518, {'U', 'T'}, 0},
    {0x00189380, 0x00715D2C, {'S', 'Q'}, 0}, {0x00189381, 0x0071891D, {'S', 'Q'}, 0}, {0x00189382, 0x0071A61B, {'S', 'Q'}, 0},
    {0x00189383, 0x0071C10C, {'D', 'S'}, 0}, {0x00189384, 0x0071CD1E, {'D', 'S'}, 0}, {0x00189401, 0x0071EB22, {'S', 'Q'}, 0},
    {0x00189402, 0x00720D19, {'F', 'L'}, 0}, {0x00189403, 0x00722618, {'F', 'L'}, 0}, {0x00189404, 0x00723E20, {'F', 'L'}, 0},
    {0x00189405, 0x00725E1A, {'S', 'Q'}, 0}, {0x00189406, 0x00727815, {'S', 'Q'}, 0}, {0x00189407, 0x00728D17, {'S', 'Q'}, 0},
    {0x00189410, 0x0072A413, {'C', 'S'}, 0}, {0x00189412, 0x0072B721, {'S', 'Q'}, 0}, {0x00189417, 0x0072D818, {'S', 'Q'}, 0},
    {0x00189420, 0x0072F010, {'C', 'S'}, 0}, {0x00189423, 0x00730017, {'L', 'O'}, 0}, {0x00189424, 0x0073171E, {'L', 'T'}, 0},
    {0x00189425, 0x0073351D, {'C', 'S'}, 0}, {0x00189426, 0x00735226, {'F', 'L'}, 0}, {0x00189427, 0x00737816, {'C', 'S'}, 0},
    {0x00189428, 0x00738E1B, {'F', 'L'}, 0}, {0x00189429, 0x0073A914, {'F', 'L'}, 0}, {0x00189430, 0x0073BD1D, {'F', 'L'}, 0},
    {0x00189432, 0x0073DA13, {'S', 'Q'}, 0}, {0x00189433, 0x0073ED16, {'L', 'O'}, 0}, {0x00189434, 0x00740325, {'S', 'Q'}, 0},
    {0x00189435, 0x00742821, {'C', 'S'}, 0}, {0x00189436, 0x0074492C, {'S', 'S'}, 0}, {0x00189437, 0x0074752D, {'S', 'S'}, 0},
    {0x00189438, 0x0074A22F, {'S', 'S'}, 0}, {0x00189439, 0x0074D12F, {'S', 'S'}, 0}, {0x00189440, 0x0075002C, {'S', 'S'}, 0},
    {0x00189441, 0x00752C2C, {'U', 'S'}, 0}, {0x00189442, 0x00755832, {'S', 'S'}, 0}, {0x00189447, 0x00758A17, {'F', 'L'}, 0},
    {0x00189449, 0x0075A109, {'F', 'L'}, 0}, {0x00189451, 0x0075AA1F, {'S', 'Q'}, 0}, {0x00189452, 0x0075C91A, {'F', 'L'}, 0},
    {0x00189455, 0x0075E313, {'S', 'Q'}, 0}, {0x00189456, 0x0075F617, {'S', 'Q'}, 0}, {0x00189457, 0x00760D13, {'C', 'S'}, 0},
    {0x00189461, 0x0076201C, {'F', 'L'}, 0}, {0x00189462, 0x00763C20, {'S', 'Q'}, 0}, {0x00189463, 0x00765C1F, {'F', 'L'}, 0},
    {0x00189464, 0x00767B21, {'F', 'L'}, 0}, {0x00189465, 0x00769C28, {'F', 'L'}, 0}, {0x00189466, 0x0076C419, {'F', 'L'}, 0},
    {0x00189467, 0x0076DD19, {'F', 'L'}, 0}, {0x00189468, 0x0076F619, {'F', 'L'}, 0}, {0x00189469, 0x00770F1C, {'F', 'L'}, 0},
    {0x00189470, 0x00772B12, {'F', 'L'}, 0}, {0x00189471, 0x00773D14, {'F', 'L'}, 0}, {0x00189472, 0x0077511B, {'S', 'Q'}, 0},
    {0x00189473, 0x00776C1C, {'F', 'L'}, 0}, {0x00189474, 0x00778822, {'C', 'S'}, 0}, {0x00189476, 0x0077AA14, {'S', 'Q'}, 0},
    {0x00189477, 0x0077BE26, {'S', 'Q'}, 0}, {0x00189504, 0x0077E417, {'S', 'Q'}, 0}, {0x00189506, 0x0077FB1B, {'S', 'Q'}, 0},
    {0x00189507, 0x00781619, {'S', 'Q'}, 0}, {0x00189508, 0x00782F18, {'F', 'L'}, 0}, {0x00189509, 0x0078471A, {'F', 'L'}, 0},
    {0x00189510, 0x0078611F, {'F', 'L'}, 0}, {0x00189511, 0x00788021, {'F', 'L'}, 0}, {0x00189514, 0x0078A11A, {'F', 'L'}, 0},
    {0x00189515, 0x0078BB1C, {'F', 'L'}, 0}, {0x00189516, 0x0078D718, {'D', 'T'}, 0}, {0x00189517, 0x0078EF16, {'D', 'T'}, 0},
    {0x00189518, 0x0079051E, {'S', 'S'}, 0}, {0x00189519, 0x00792320, {'S', 'S'}, 0}, {0x00189524, 0x0079430F, {'L', 'O'}, 0},
    {0x00189525, 0x00795212, {'L', 'O'}, 0}, {0x00189526, 0x00796417, {'L', 'O'}, 0}, {0x00189527, 0x00797B0D, {'C', 'S'}, 0},
    {0x00189528, 0x00798814, {'L', 'O'}, 0}, {0x00189530, 0x00799C1C, {'S', 'Q'}, 0}, {0x00189531, 0x0079B819, {'L', 'O'}, 0},
    {0x00189538, 0x0079D120, {'S', 'Q'}, 0}, {0x00189541, 0x0079F118, {'S', 'Q'}, 0}, {0x00189542, 0x007A091B, {'S', 'Q'}, 0},
    {0x00189543, 0x007A241F, {'F', 'D'}, 0}, {0x00189544, 0x007A4321, {'F', 'D'}, 0}, {0x00189545, 0x007A6422, {'F', 'D'}, 0},
    {0x00189546, 0x007A8624, {'F', 'D'}, 0}, {0x00189547, 0x007AAA21, {'F', 'D'}, 0}, {0x00189548, 0x007ACB21, {'F', 'D'}, 0},
    {0x00189549, 0x007AEC21, {'F', 'D'}, 0}, {0x00189550, 0x007B0D1D, {'F', 'D'}, 0}, {0x00189551, 0x007B2A1F, {'F', 'D'}, 0},
    {0x00189552, 0x007B491C, {'F', 'D'}, 0}, {0x00189553, 0x007B651C, {'F', 'D'}, 0}, {0x00189554, 0x007B811C, {'F', 'D'}, 0},
    {0x00189555, 0x007B9D10, {'S', 'Q'}, 0}, {0x00189556, 0x007BAD12, {'S', 'Q'}, 0}, {0x00189557, 0x007BBF1E, {'F', 'D'}, 0},
    {0x00189558, 0x007BDD1D, {'F', 'D'}, 0}, {0x00189559, 0x007BFA1F, {'C', 'S'}, 0}, {0x00189601, 0x007C1918, {'S', 'Q'}, 0},
    {0x00189602, 0x007C3111, {'F', 'D'}, 0}, {0x00189603, 0x007C4211, {'F', 'D'}, 0}, {0x00189604, 0x007C5311, {'F', 'D'}, 0},
    {0x00189605, 0x007C6411, {'F', 'D'}, 0}, {0x00189606, 0x007C7511, {'F', 'D'}, 0}, {0x00189607, 0x007C8611, {'F', 'D'}, 0},
    {0x00189621, 0x007C9714, {'S', 'Q'}, 0}, {0x00189622, 0x007CAB24, {'C', 'S'}, 0}, {0x00189623, 0x007CCF13, {'D', 'T'}, 0},
    {0x00189624, 0x007CE212, {'C', 'S'}, 0}, {0x00189701, 0x007CF417, {'D', 'T'}, 0}, {0x00189715, 0x007D0B15, {'F', 'D'}, 0},
    {0x00189716, 0x007D2027, {'F', 'D'}, 0}, {0x00189717, 0x007D4721, {'F', 'D'}, 0}, {0x00189718, 0x007D6825, {'F', 'D'}, 0},
    {0x00189719, 0x007D8D1A, {'F', 'D'}, 0}, {0x00189720, 0x007DA71B, {'F', 'D'}, 0}, {0x00189721, 0x007DC223, {'F', 'D'}, 0},
    {0x00189722, 0x007DE518, {'F', 'D'}, 0}, {0x00189723, 0x007DFD27, {'F', 'D'}, 0}, {0x00189724, 0x007E242B, {'F', 'D'}, 0},
    {0x00189725, 0x007E4F10, {'C', 'S'}, 0}, {0x00189726, 0x007E5F1C, {'F', 'D'}, 0}, {0x00189727, 0x007E7B16, {'F', 'D'}, 0},
    {0x00189729, 0x007E911E, {'U', 'S'}, 0}, {0x00189732, 0x007EAF1B, {'S', 'Q'}, 0}, {0x00189733, 0x007ECA20, {'S', 'Q'}, 0},
    {0x00189734, 0x007EEA18, {'S', 'Q'}, 0}, {0x00189735, 0x007F0213, {'S', 'Q'}, 0}, {0x00189736, 0x007F1521, {'S', 'Q'}, 0},
    {0x00189737, 0x007F3620, {'S', 'Q'}, 0}, {0x00189738, 0x007F561B, {'C', 'S'}, 0}, {0x00189739, 0x007F7112, {'U', 'S'}, 0},
    {0x00189740, 0x007F830F, {'U', 'S'}, 0}, {0x00189749, 0x007F9219, {'S', 'Q'}, 0}, {0x00189751, 0x007FAB14, {'S', 'Q'}, 0},
    {0x00189755, 0x007FBF1B, {'C', 'S'}, 0}, {0x00189756, 0x007FDA12, {'C', 'S'}, 0}, {0x00189758, 0x007FEC0E, {'C', 'S'}, 0},
    {0x00189759, 0x007FFA14, {'C', 'S'}, 0}, {0x00189760, 0x00800E10, {'C', 'S'}, 0}, {0x00189761, 0x00801E11, {'C', 'S'}, 0},
    {0x00189762, 0x00802F15, {'C', 'S'}, 0}, {0x00189763, 0x00804416, {'C', 'S'}, 0}, {0x00189764, 0x00805A1F, {'C', 'S'}, 0},
    {0x00189765, 0x00807910, {'C', 'S'}, 0}, {0x00189766, 0x00808921, {'C', 'S'}, 0}, {0x00189767, 0x0080AA15, {'C', 'S'}, 0},
    {0x00189768, 0x0080BF1F, {'C', 'S'}, 0}, {0x00189769, 0x0080DE1D, {'C', 'S'}, 0}, {0x00189770, 0x0080FB29, {'C', 'S'}, 0},
    {0x00189771, 0x00812421, {'S', 'Q'}, 0}, {0x00189772, 0x00814525, {'S', 'Q'}, 0}, {0x00189801, 0x00816A0D, {'F', 'D'}, 0},
    {0x00189803, 0x00817719, {'S', 'Q'}, 0}, {0x00189804, 0x00819016, {'D', 'T'}, 0}, {0x00189805, 0x0081A611, {'F', 'D'}, 0},
    {0x00189806, 0x0081B71A, {'S', 'Q'}, 0}, {0x00189807, 0x0081D115, {'S', 'Q'}, 0}, {0x00189808, 0x0081E608, {'C', 'S'}, 0},
    {0x00189809, 0x0081EE21, {'S', 'Q'}, 0}, {0x0018980B, 0x00820F0F, {'C', 'S'}, 0}, {0x0018980C, 0x00821E1B, {'C', 'S'}, 0},
    {0x0018980D, 0x0082391E, {'S', 'Q'}, 0}, {0x0018980E, 0x00825722, {'S', 'Q'}, 0}, {0x0018980F, 0x00827921, {'S', 'Q'}, 0},
    {0x00189810, 0x00829A16, {'x', 's'}, 0}, {0x00189900, 0x0082B016, {'L', 'O'}, 0}, {0x00189901, 0x0082C61C, {'U', 'T'}, 0},
    {0x00189902, 0x0082E21A, {'S', 'Q'}, 0}, {0x00189903, 0x0082FC1D, {'S', 'Q'}, 0}, {0x00189904, 0x0083190E, {'D', 'S'}, 0},
    {0x00189905, 0x0083270F, {'C', 'S'}, 0}, {0x00189906, 0x00833626, {'S', 'Q'}, 0}, {0x00189907, 0x00835C27, {'S', 'Q'}, 0},
    {0x00189908, 0x0083831C, {'U', 'C'}, 0}, {0x00189909, 0x00839F28, {'S', 'Q'}, 0}, {0x0018990A, 0x0083C718, {'U', 'C'}, 0},
    {0x0018990B, 0x0083DF1D, {'S', 'Q'}, 0}, {0x0018990C, 0x0083FC21, {'S', 'Q'}, 0}, {0x0018990D, 0x00841D23, {'S', 'Q'}, 0},
    {0x0018990E, 0x0084401B, {'S', 'Q'}, 0}, {0x0018990F, 0x00845B1B, {'U', 'T'}, 0}, {0x00189910, 0x00847617, {'U', 'T'}, 0},
    {0x00189911, 0x00848D1C, {'S', 'Q'}, 0}, {0x00189912, 0x0084A91A, {'S', 'Q'}, 0}, {0x00189913, 0x0084C31F, {'S', 'Q'}, 0},
    {0x00189914, 0x0084E213, {'S', 'Q'}, 0}, {0x00189915, 0x0084F510, {'U', 'S'}, 0}, {0x00189916, 0x0085050F, {'L', 'O'}, 0},
    {0x00189917, 0x00851416, {'U', 'T'}, 0}, {0x00189918, 0x00852A18, {'C', 'S'}, 0}, {0x00189919, 0x0085421C, {'D', 'T'}, 0},
    {0x0018991A, 0x00855E1D, {'U', 'T'}, 0}, {0x0018991B, 0x00857B25, {'S', 'Q'}, 0}, {0x0018991C, 0x0085A01D, {'S', 'Q'}, 0},
    {0x0018991D, 0x0085BD1B, {'S', 'Q'}, 0}, {0x0018991E, 0x0085D819, {'U', 'I'}, 0}, {0x0018991F, 0x0085F12F, {'S', 'Q'}, 0},
    {0x00189920, 0x00862022, {'S', 'Q'}, 0}, {0x00189921, 0x00864215, {'U', 'S'}, 0}, {0x00189922, 0x00865713, {'L', 'O'}, 0},
    {0x00189923, 0x00866A25, {'U', 'T'}, 0}, {0x00189924, 0x00868F16, {'U', 'T'}, 0}, {0x00189930, 0x0086A511, {'C', 'S'}, 0},
    {0x00189931, 0x0086B620, {'S', 'Q'}, 0}, {0x00189932, 0x0086D61E, {'S', 'Q'}, 0}, {0x00189933, 0x0086F432, {'S', 'Q'}, 0},
    {0x00189934, 0x00872625, {'S', 'Q'}, 0}, {0x00189935, 0x00874B2B, {'S', 'Q'}, 0}, {0x00189936, 0x0087761E, {'S', 'Q'}, 0},
    {0x00189937, 0x0087941A, {'L', 'O'}, 0}, {0x00189938, 0x0087AE26, {'U', 'S'}, 0}, {0x00189939, 0x0087D41B, {'U', 'S'}, 0},
    {0x0018993A, 0x0087EF29, {'U', 'S'}, 0}, {0x0018993B, 0x00881823, {'S', 'Q'}, 0}, {0x0018993C, 0x00883B21, {'S', 'Q'}, 0},
    {0x0018993D, 0x00885C1F, {'S', 'Q'}, 0}, {0x0018993E, 0x00887B2A, {'S', 'Q'}, 0}, {0x00189941, 0x0088A516, {'U', 'T'}, 0},
    {0x00189942, 0x0088BB1A, {'F', 'D'}, 0}, {0x00189943, 0x0088D516, {'F', 'D'}, 0}, {0x00189944, 0x0088EB14, {'C', 'S'}, 0},
    {0x00189945, 0x0088FF11, {'F', 'D'}, 0}, {0x00189946, 0x00891011, {'F', 'D'}, 0}, {0x00189947, 0x0089211E, {'C', 'S'}, 0},
    {0x0018A001, 0x00893F1D, {'S', 'Q'}, 0}, {0x0018A002, 0x00895C14, {'D', 'T'}, 0}, {0x0018A003, 0x00897017, {'S', 'T'}, 0},
    {0x0020000D, 0x00898710, {'U', 'I'}, 0}, {0x0020000E, 0x00899711, {'U', 'I'}, 0}, {0x00200010, 0x0089A807, {'S', 'H'}, 0},
    {0x00200011, 0x0089AF0C, {'I', 'S'}, 0}, {0x00200012, 0x0089BB11, {'I', 'S'}, 0}, {0x00200013, 0x0089CC0E, {'I', 'S'}, 0},
    {0x00200014, 0x0089DA15, {'I', 'S'}, 0}, {0x00200015, 0x0089EF13, {'I', 'S'}, 0}, {0x00200016, 0x008A0216, {'I', 'S'}, 0},
    {0x00200017, 0x008A1816, {'I', 'S'}, 0}, {0x00200018, 0x008A2E13, {'I', 'S'}, 0}, {0x00200019, 0x008A410A, {'I', 'S'}, 0},
    {0x00200020, 0x008A4B12, {'C', 'S'}, 0}, {0x00200022, 0x008A5D15, {'I', 'S'}, 0}, {0x00200024, 0x008A7213, {'I', 'S'}, 0},
    {0x00200026, 0x008A8511, {'I', 'S'}, 0}, {0x00200027, 0x008A960C, {'L', 'O'}, 0}, {0x00200030, 0x008AA215, {'D', 'S'}, 0},
    {0x00200032, 0x008AB714, {'D', 'S'}, 0}, {0x00200035, 0x008ACB18, {'D', 'S'}, 0}, {0x00200037, 0x008AE317, {'D', 'S'}, 0},
    {0x00200050, 0x008AFA10, {'D', 'S'}, 0}, {0x00200052, 0x008B0A13, {'U', 'I'}, 0}, {0x00200060, 0x008B1D0A, {'C', 'S'}, 0},
    {0x00200062, 0x008B270F, {'C', 'S'}, 0}, {0x00200070, 0x008B3619, {'L', 'O'}, 0}, {0x00200080, 0x008B4F14, {'C', 'S'}, 0},
    {0x002000AA, 0x008B6314, {'I', 'S'}, 0}, {0x00200100, 0x008B771A, {'I', 'S'}, 0}, {0x00200105, 0x008B9119, {'I', 'S'}, 0},
    {0x00200110, 0x008BAA12, {'D', 'S'}, 0}, {0x00200200, 0x008BBC22, {'U', 'I'}, 0}, {0x00200242, 0x008BDE23, {'U', 'I'}, 0},
    {0x00201000, 0x008C0115, {'I', 'S'}, 0}, {0x00201001, 0x008C161C, {'I', 'S'}, 0}, {0x00201002, 0x008C3213, {'I', 'S'}, 0},
    {0x00201003, 0x008C4516, {'I', 'S'}, 0}, {0x00201004, 0x008C5B1B, {'I', 'S'}, 0}, {0x00201005, 0x008C7615, {'I', 'S'}, 0},
    {0x00201020, 0x008C8B11, {'L', 'O'}, 0}, {0x0020103F, 0x008C9C20, {'L', 'O'}, 0}, {0x00201040, 0x008CBC1A, {'L', 'O'}, 0},
    {0x00201041, 0x008CD60D, {'D', 'S'}, 0}, {0x00201070, 0x008CE319, {'I', 'S'}, 0}, {0x00201200, 0x008CFC1D, {'I', 'S'}, 0},
    {0x00201202, 0x008D191C, {'I', 'S'}, 0}, {0x00201204, 0x008D351F, {'I', 'S'}, 0}, {0x00201206, 0x008D541A, {'I', 'S'}, 0},
    {0x00201208, 0x008D6E1D, {'I', 'S'}, 0}, {0x00201209, 0x008D8B1E, {'I', 'S'}, 0}, {0x00203401, 0x008DA919, {'C', 'S'}, 0},
    {0x00203402, 0x008DC217, {'C', 'S'}, 0}, {0x00203403, 0x008DD919, {'D', 'A'}, 0}, {0x00203404, 0x008DF223, {'L', 'O'}, 0},
    {0x00203405, 0x008E1519, {'T', 'M'}, 0}, {0x00203406, 0x008E2E20, {'L', 'O'}, 0}, {0x00204000, 0x008E4E0D, {'L', 'T'}, 0},
    {0x00205000, 0x008E5B23, {'A', 'T'}, 0}, {0x00205002, 0x008E7E2F, {'L', 'O'}, 0}, {0x00209056, 0x008EAD07, {'S', 'H'}, 0},
    {0x00209057, 0x008EB415, {'U', 'L'}, 0}, {0x00209071, 0x008EC914, {'S', 'Q'}, 0}, {0x00209072, 0x008EDD0F, {'C', 'S'}, 0},
    {0x00209111, 0x008EEC14, {'S', 'Q'}, 0}, {0x00209113, 0x008F0015, {'S', 'Q'}, 0}, {0x00209116, 0x008F1518, {'S', 'Q'}, 0},
    {0x00209128, 0x008F2D15, {'U', 'L'}, 0}, {0x00209153, 0x008F421E, {'F', 'D'}, 0}, {0x00209154, 0x008F6025, {'F', 'L'}, 0},
    {0x00209155, 0x008F8524, {'F', 'L'}, 0}, {0x00209156, 0x008FA916, {'U', 'S'}, 0}, {0x00209157, 0x008FBF14, {'U', 'L'}, 0},
    {0x00209158, 0x008FD30D, {'L', 'T'}, 0}, {0x00209161, 0x008FE010, {'U', 'I'}, 0}, {0x00209162, 0x008FF015, {'U', 'S'}, 0},
    {0x00209163, 0x0090051A, {'U', 'S'}, 0}, {0x00209164, 0x00901F18, {'U', 'I'}, 0}, {0x00209165, 0x00903715, {'A', 'T'}, 0},
    {0x00209167, 0x00904C16, {'A', 'T'}, 0}, {0x00209170, 0x0090622B, {'S', 'Q'}, 0}, {0x00209171, 0x00908D2D, {'S', 'Q'}, 0},
    {0x00209172, 0x0090BA22, {'S', 'Q'}, 0}, {0x00209213, 0x0090DC1C, {'L', 'O'}, 0}, {0x00209221, 0x0090F81D, {'S', 'Q'}, 0},
    {0x00209222, 0x00911516, {'S', 'Q'}, 0}, {0x00209228, 0x00912B1E, {'U', 'L'}, 0}, {0x00209238, 0x0091491D, {'L', 'O'}, 0},
    {0x00209241, 0x0091661F, {'F', 'L'}, 0}, {0x00209245, 0x00918523, {'F', 'L'}, 0}, {0x00209246, 0x0091A81C, {'F', 'L'}, 0},
    {0x00209247, 0x0091C418, {'C', 'S'}, 0}, {0x00209248, 0x0091DC1A, {'F', 'L'}, 0}, {0x00209249, 0x0091F616, {'C', 'S'}, 0},
    {0x00209250, 0x00920C16, {'C', 'S'}, 0}, {0x00209251, 0x00922215, {'F', 'D'}, 0}, {0x00209252, 0x0092371D, {'F', 'D'}, 0},
    {0x00209253, 0x00925422, {'S', 'Q'}, 0}, {0x00209254, 0x00927617, {'F', 'D'}, 0}, {0x00209255, 0x00928D22, {'F', 'D'}, 0},
    {0x00209256, 0x0092AF20, {'F', 'D'}, 0}, {0x00209257, 0x0092CF21, {'F', 'D'}, 0}, {0x00209301, 0x0092F013, {'F', 'D'}, 0},
    {0x00209302, 0x00930316, {'F', 'D'}, 0}, {0x00209307, 0x0093191D, {'C', 'S'}, 0}, {0x00209308, 0x0093360C, {'F', 'D'}, 0},
    {0x00209309, 0x0093421F, {'F', 'D'}, 0}, {0x0020930A, 0x0093611A, {'F', 'D'}, 0}, {0x0020930B, 0x00937B1E, {'C', 'S'}, 0},
    {0x0020930C, 0x0093991D, {'C', 'S'}, 0}, {0x0020930D, 0x0093B61A, {'F', 'D'}, 0}, {0x0020930E, 0x0093D01B, {'S', 'Q'}, 0},
    {0x0020930F, 0x0093EB1E, {'S', 'Q'}, 0}, {0x00209310, 0x00940918, {'S', 'Q'}, 0}, {0x00209311, 0x00942119, {'C', 'S'}, 0},
    {0x00209312, 0x00943A19, {'U', 'I'}, 0}, {0x00209313, 0x00945318, {'U', 'I'}, 0}, {0x00209421, 0x00946B19, {'L', 'O'}, 0},
    {0x00209450, 0x00948421, {'S', 'Q'}, 0}, {0x00209453, 0x0094A50A, {'L', 'O'}, 0}, {0x00209518, 0x0094AF10, {'U', 'S'}, 0},
    {0x00209529, 0x0094BF29, {'S', 'Q'}, 0}, {0x00209536, 0x0094E813, {'U', 'S'}, 0}, {0x00220001, 0x0094FB24, {'U', 'S'}, 0},
    {0x00220002, 0x00951F17, {'U', 'S'}, 0}, {0x00220003, 0x00953624, {'U', 'S'}, 0}, {0x00220004, 0x00955A17, {'U', 'S'}, 0},
    {0x00220005, 0x0095711B, {'C', 'S'}, 0}, {0x00220006, 0x00958C25, {'S', 'Q'}, 0}, {0x00220007, 0x0095B112, {'F', 'L'}, 0},
    {0x00220008, 0x0095C311, {'F', 'L'}, 0}, {0x00220009, 0x0095D40C, {'F', 'L'}, 0}, {0x0022000A, 0x0095E017, {'F', 'L'}, 0},
    {0x0022000B, 0x0095F713, {'F', 'L'}, 0}, {0x0022000C, 0x00960A15, {'F', 'L'}, 0}, {0x0022000D, 0x00961F0C, {'C', 'S'}, 0},
    {0x0022000E, 0x00962B10, {'F', 'L'}, 0}, {0x00220010, 0x00963B13, {'F', 'L'}, 0}, {0x00220011, 0x00964E1A, {'F', 'L'}, 0},
    {0x00220012, 0x0096681B, {'F', 'L'}, 0}, {0x00220013, 0x00968319, {'F', 'L'}, 0}, {0x00220014, 0x00969C0E, {'F', 'L'}, 0},
    {0x00220015, 0x0096AA21, {'S', 'Q'}, 0}, {0x00220016, 0x0096CB1C, {'S', 'Q'}, 0}, {0x00220017, 0x0096E724, {'S', 'Q'}, 0},
    {0x00220018, 0x00970B24, {'S', 'Q'}, 0}, {0x00220019, 0x00972F12, {'S', 'Q'}, 0}, {0x0022001A, 0x0097411E, {'S', 'Q'}, 0},
    {0x0022001B, 0x00975F17, {'S', 'Q'}, 0}, {0x0022001C, 0x0097761A, {'S', 'Q'}, 0}, {0x0022001D, 0x00979021, {'S', 'Q'}, 0},
    {0x0022001E, 0x0097B111, {'F', 'L'}, 0}, {0x00220020, 0x0097C213, {'S', 'Q'}, 0}, {0x00220021, 0x0097D511, {'S', 'Q'}, 0},
    {0x00220022, 0x0097E612, {'S', 'Q'}, 0}, {0x00220028, 0x0097F812, {'C', 'S'}, 0}, {0x00220030, 0x00980A13, {'F', 'L'}, 0},
    {0x00220031, 0x00981D1F, {'S', 'Q'}, 0}, {0x00220032, 0x00983C14, {'F', 'L'}, 0}, {0x00220035, 0x00985016, {'F', 'L'}, 0},
    {0x00220036, 0x00986616, {'F', 'L'}, 0}, {0x00220037, 0x00987C1A, {'F', 'L'}, 0}, {0x00220038, 0x0098961A, {'F', 'L'}, 0},
    {0x00220039, 0x0098B01A, {'C', 'S'}, 0}, {0x00220041, 0x0098CA16, {'F', 'L'}, 0}, {0x00220042, 0x0098E028, {'S', 'Q'}, 0},
    {0x00220048, 0x0099081B, {'F', 'L'}, 0}, {0x00220049, 0x0099231B, {'F', 'L'}, 0}, {0x0022004E, 0x00993E1B, {'D', 'S'}, 0},
    {0x00220055, 0x00995916, {'F', 'L'}, 0}, {0x00220056, 0x00996F11, {'F', 'L'}, 0}, {0x00220057, 0x00998015, {'F', 'L'}, 0},
    {0x00220058, 0x00999516, {'S', 'Q'}, 0}, {0x00221007, 0x0099AB2B, {'S', 'Q'}, 0}, {0x00221008, 0x0099D62A, {'S', 'Q'}, 0},
    {0x00221009, 0x009A0025, {'C', 'S'}, 0}, {0x00221010, 0x009A2525, {'C', 'S'}, 0}, {0x00221012, 0x009A4A1D, {'S', 'Q'}, 0},
    {0x00221019, 0x009A6715, {'F', 'L'}, 0}, {0x00221024, 0x009A7C16, {'S', 'Q'}, 0}, {0x00221025, 0x009A921A, {'S', 'Q'}, 0},
    {0x00221028, 0x009AAC16, {'S', 'Q'}, 0}, {0x00221029, 0x009AC210, {'L', 'O'}, 0}, {0x00221033, 0x009AD210, {'F', 'L'}, 0},
    {0x00221035, 0x009AE229, {'S', 'Q'}, 0}, {0x00221036, 0x009B0B23, {'S', 'Q'}, 0}, {0x00221037, 0x009B2E10, {'F', 'L'}, 0},
    {0x00221039, 0x009B3E1B, {'C', 'S'}, 0}, {0x00221040, 0x009B5921, {'S', 'Q'}, 0}, {0x00221044, 0x009B7A26, {'S', 'Q'}, 0},
    {0x00221045, 0x009BA024, {'S', 'Q'}, 0}, {0x00221046, 0x009BC417, {'C', 'S'}, 0}, {0x00221047, 0x009BDB15, {'S', 'Q'}, 0},
    {0x00221048, 0x009BF01B, {'S', 'Q'}, 0}, {0x00221049, 0x009C0B1A, {'C', 'S'}, 0}, {0x0022104A, 0x009C2527, {'S', 'Q'}, 0},
    {0x0022104B, 0x009C4C2D, {'S', 'Q'}, 0}, {0x00221050, 0x009C7929, {'S', 'Q'}, 0}, {0x00221053, 0x009CA208, {'F', 'L'}, 0},
    {0x00221054, 0x009CAA18, {'F', 'L'}, 0}, {0x00221059, 0x009CC21D, {'F', 'L'}, 0}, {0x00221065, 0x009CDF15, {'L', 'O'}, 0},
    {0x00221066, 0x009CF419, {'L', 'O'}, 0}, {0x00221090, 0x009D0D10, {'S', 'Q'}, 0}, {0x00221092, 0x009D1D14, {'S', 'Q'}, 0},
    {0x00221093, 0x009D310F, {'L', 'O'}, 0}, {0x00221094, 0x009D401F, {'L', 'O'}, 0}, {0x00221095, 0x009D5F0B, {'L', 'O'}, 0},
    {0x00221096, 0x009D6A26, {'S', 'Q'}, 0}, {0x00221097, 0x009D9011, {'L', 'O'}, 0}, {0x00221100, 0x009DA12D, {'S', 'Q'}, 0},
    {0x00221101, 0x009DCE38, {'S', 'Q'}, 0}, {0x00221103, 0x009E0632, {'S', 'Q'}, 0}, {0x00221121, 0x009E381A, {'F', 'L'}, 0},
    {0x00221122, 0x009E5220, {'F', 'L'}, 0}, {0x00221125, 0x009E722A, {'S', 'Q'}, 0}, {0x00221127, 0x009E9C15, {'S', 'Q'}, 0},
    {0x00221128, 0x009EB11C, {'S', 'Q'}, 0}, {0x0022112A, 0x009ECD1A, {'S', 'Q'}, 0}, {0x0022112B, 0x009EE716, {'C', 'S'}, 0},
    {0x0022112C, 0x009EFD12, {'L', 'T'}, 0}, {0x00221130, 0x009F0F0D, {'F', 'L'}, 0}, {0x00221131, 0x009F1C14, {'F', 'L'}, 0},
    {0x00221132, 0x009F3025, {'S', 'Q'}, 0}, {0x00221133, 0x009F552C, {'S', 'Q'}, 0}, {0x00221134, 0x009F8126, {'S', 'Q'}, 0},
    {0x00221135, 0x009FA72A, {'S', 'Q'}, 0}, {0x00221140, 0x009FD128, {'C', 'S'}, 0}, {0x00221150, 0x009FF92B, {'S', 'Q'}, 0},
    {0x00221153, 0x00A0243A, {'S', 'Q'}, 0}, {0x00221155, 0x00A05E12, {'F', 'L'}, 0}, {0x00221159, 0x00A0702A, {'L', 'O'}, 0},
    {0x00221210, 0x00A09A34, {'S', 'Q'}, 0}, {0x00221211, 0x00A0CE38, {'S', 'Q'}, 0}, {0x00221212, 0x00A10638, {'S', 'Q'}, 0},
    {0x00221220, 0x00A13E33, {'S', 'Q'}, 0}, {0x00221225, 0x00A17130, {'S', 'Q'}, 0}, {0x00221230, 0x00A1A12F, {'S', 'Q'}, 0},
    {0x00221250, 0x00A1D030, {'S', 'Q'}, 0}, {0x00221255, 0x00A2002C, {'S', 'Q'}, 0}, {0x00221257, 0x00A22C2E, {'S', 'Q'}, 0},
    {0x00221260, 0x00A25A2A, {'S', 'Q'}, 0}, {0x00221262, 0x00A2842A, {'S', 'Q'}, 0}, {0x00221265, 0x00A2AE3A, {'S', 'Q'}, 0},
    {0x00221273, 0x00A2E839, {'L', 'O'}, 0}, {0x00221300, 0x00A3212B, {'S', 'Q'}, 0}, {0x00221310, 0x00A34C2A, {'S', 'Q'}, 0},
    {0x00221330, 0x00A37639, {'S', 'Q'}, 0}, {0x00221415, 0x00A3AF1B, {'C', 'S'}, 0}, {0x00221420, 0x00A3CA1D, {'S', 'Q'}, 0},
    {0x00221423, 0x00A3E722, {'S', 'Q'}, 0}, {0x00221436, 0x00A40926, {'S', 'Q'}, 0}, {0x00221443, 0x00A42F29, {'S', 'Q'}, 0},
    {0x00221445, 0x00A45826, {'S', 'Q'}, 0}, {0x00221450, 0x00A47E27, {'S', 'Q'}, 0}, {0x00221452, 0x00A4A510, {'x', 's'}, 0},
    {0x00221454, 0x00A4B51C, {'L', 'O'}, 0}, {0x00221458, 0x00A4D12E, {'S', 'Q'}, 0}, {0x00221460, 0x00A4FF2C, {'F', 'L'}, 0},
    {0x00221463, 0x00A52B1F, {'F', 'L'}, 0}, {0x00221465, 0x00A54A1F, {'S', 'Q'}, 0}, {0x00221466, 0x00A56918, {'C', 'S'}, 0},
    {0x00221467, 0x00A58124, {'F', 'L'}, 0}, {0x00221468, 0x00A5A528, {'F', 'L'}, 0}, {0x00221470, 0x00A5CD2B, {'S', 'Q'}, 0},
    {0x00221472, 0x00A5F81D, {'S', 'Q'}, 0}, {0x00221512, 0x00A61520, {'S', 'Q'}, 0}, {0x00221513, 0x00A6351F, {'S', 'Q'}, 0},
    {0x00221515, 0x00A6541B, {'C', 'S'}, 0}, {0x00221517, 0x00A66F0D, {'F', 'L'}, 0}, {0x00221518, 0x00A67C2B, {'S', 'Q'}, 0},
    {0x00221525, 0x00A6A733, {'S', 'Q'}, 0}, {0x00221526, 0x00A6DA36, {'S', 'Q'}, 0}, {0x00221527, 0x00A71034, {'F', 'L'}, 0},
    {0x00221528, 0x00A74420, {'F', 'L'}, 0}, {0x00221529, 0x00A76420, {'F', 'L'}, 0}, {0x00221530, 0x00A78411, {'U', 'L'}, 0},
    {0x00221531, 0x00A79527, {'O', 'F'}, 0}, {0x00221612, 0x00A7BC1B, {'S', 'Q'}, 0}, {0x00221615, 0x00A7D71F, {'S', 'Q'}, 0},
    {0x00221616, 0x00A7F61E, {'L', 'O'}, 0}, {0x00221618, 0x00A8141B, {'S', 'Q'}, 0}, {0x00221620, 0x00A82F2B, {'S', 'Q'}, 0},
    {0x00221622, 0x00A85A22, {'C', 'S'}, 0}, {0x00221624, 0x00A87C2B, {'F', 'L'}, 0}, {0x00221626, 0x00A8A72B, {'F', 'L'}, 0},
    {0x00221628, 0x00A8D22A, {'S', 'Q'}, 0}, {0x00221630, 0x00A8FC10, {'D', 'S'}, 0}, {0x00221640, 0x00A90C2D, {'S', 'Q'}, 0},
    {0x00221642, 0x00A93916, {'U', 'L'}, 0}, {0x00221643, 0x00A94F12, {'F', 'L'}, 0}, {0x00221644, 0x00A96119, {'F', 'L'}, 0},
    {0x00221645, 0x00A97A0E, {'F', 'L'}, 0}, {0x00221646, 0x00A98814, {'F', 'L'}, 0}, {0x00221649, 0x00A99C09, {'F', 'L'}, 0},
    {0x00221650, 0x00A9A509, {'F', 'L'}, 0}, {0x00221658, 0x00A9AE17, {'U', 'L'}, 0}, {0x00240010, 0x00A9C51B, {'F', 'L'}, 0},
    {0x00240011, 0x00A9E019, {'F', 'L'}, 0}, {0x00240012, 0x00A9F910, {'C', 'S'}, 0}, {0x00240016, 0x00AA091D, {'S', 'Q'}, 0},
    {0x00240018, 0x00AA2618, {'F', 'L'}, 0}, {0x00240020, 0x00AA3E13, {'F', 'L'}, 0}, {0x00240021, 0x00AA5119, {'S', 'Q'}, 0},
    {0x00240024, 0x00AA6A27, {'S', 'Q'}, 0}, {0x00240025, 0x00AA910C, {'F', 'L'}, 0}, {0x00240028, 0x00AA9D18, {'F', 'L'}, 0},
    {0x00240032, 0x00AAB510, {'S', 'Q'}, 0}, {0x00240033, 0x00AAC51E, {'S', 'Q'}, 0}, {0x00240034, 0x00AAE31D, {'S', 'Q'}, 0},
    {0x00240035, 0x00AB0017, {'U', 'S'}, 0}, {0x00240036, 0x00AB1721, {'U', 'S'}, 0}, {0x00240037, 0x00AB381E, {'C', 'S'}, 0},
    {0x00240038, 0x00AB5615, {'U', 'S'}, 0}, {0x00240039, 0x00AB6B1F, {'C', 'S'}, 0}, {0x00240040, 0x00AB8A17, {'C', 'S'}, 0},
    {0x00240042, 0x00ABA118, {'U', 'S'}, 0}, {0x00240044, 0x00ABB929, {'L', 'T'}, 0}, {0x00240045, 0x00ABE21A, {'C', 'S'}, 0},
    {0x00240046, 0x00ABFC16, {'F', 'L'}, 0}, {0x00240048, 0x00AC121B, {'U', 'S'}, 0}, {0x00240050, 0x00AC2D16, {'U', 'S'}, 0},
    {0x00240051, 0x00AC431F, {'C', 'S'}, 0}, {0x00240052, 0x00AC6217, {'C', 'S'}, 0}, {0x00240053, 0x00AC791A, {'C', 'S'}, 0},
    {0x00240054, 0x00AC9316, {'F', 'L'}, 0}, {0x00240055, 0x00ACA913, {'C', 'S'}, 0}, {0x00240056, 0x00ACBC1B, {'U', 'S'}, 0},
    {0x00240057, 0x00ACD718, {'C', 'S'}, 0}, {0x00240058, 0x00ACEF18, {'S', 'Q'}, 0}, {0x00240059, 0x00AD0725, {'C', 'S'}, 0},
    {0x00240060, 0x00AD2C16, {'U', 'S'}, 0}, {0x00240061, 0x00AD421F, {'C', 'S'}, 0}, {0x00240062, 0x00AD6117, {'C', 'S'}, 0},
    {0x00240063, 0x00AD781A, {'C', 'S'}, 0}, {0x00240064, 0x00AD9216, {'S', 'Q'}, 0}, {0x00240065, 0x00ADA831, {'S', 'Q'}, 0},
    {0x00240066, 0x00ADD919, {'F', 'L'}, 0}, {0x00240067, 0x00ADF236, {'S', 'Q'}, 0}, {0x00240068, 0x00AE281C, {'F', 'L'}, 0},
    {0x00240069, 0x00AE441B, {'L', 'O'}, 0}, {0x00240070, 0x00AE5F1A, {'F', 'L'}, 0}, {0x00240071, 0x00AE791A, {'F', 'L'}, 0},
    {0x00240072, 0x00AE9324, {'C', 'S'}, 0}, {0x00240073, 0x00AEB71D, {'F', 'L'}, 0}, {0x00240074, 0x00AED41E, {'C', 'S'}, 0},
    {0x00240075, 0x00AEF214, {'F', 'L'}, 0}, {0x00240076, 0x00AF0629, {'C', 'S'}, 0}, {0x00240077, 0x00AF2F1F, {'F', 'L'}, 0},
    {0x00240078, 0x00AF4E2F, {'C', 'S'}, 0}, {0x00240079, 0x00AF7D25, {'F', 'L'}, 0}, {0x00240080, 0x00AFA23A, {'C', 'S'}, 0},
    {0x00240081, 0x00AFDC30, {'F', 'L'}, 0}, {0x00240083, 0x00B00C22, {'S', 'Q'}, 0}, {0x00240085, 0x00B02E25, {'S', 'Q'}, 0},
    {0x00240086, 0x00B05319, {'C', 'S'}, 0}, {0x00240087, 0x00B06C11, {'F', 'L'}, 0}, {0x00240088, 0x00B07D17, {'F', 'L'}, 0},
    {0x00240089, 0x00B0941C, {'S', 'Q'}, 0}, {0x00240090, 0x00B0B01F, {'F', 'L'}, 0}, {0x00240091, 0x00B0CF1F, {'F', 'L'}, 0},
    {0x00240092, 0x00B0EE25, {'F', 'L'}, 0}, {0x00240093, 0x00B1130F, {'C', 'S'}, 0}, {0x00240094, 0x00B12210, {'F', 'L'}, 0},
    {0x00240095, 0x00B13212, {'C', 'S'}, 0}, {0x00240096, 0x00B14416, {'F', 'L'}, 0}, {0x00240097, 0x00B15A23, {'S', 'Q'}, 0},
    {0x00240098, 0x00B17D10, {'F', 'L'}, 0}, {0x00240100, 0x00B18D30, {'F', 'L'}, 0}, {0x00240102, 0x00B1BD32, {'C', 'S'}, 0},
    {0x00240103, 0x00B1EF33, {'F', 'L'}, 0}, {0x00240104, 0x00B2223E, {'F', 'L'}, 0}, {0x00240105, 0x00B26017, {'F', 'L'}, 0},
    {0x00240106, 0x00B27712, {'C', 'S'}, 0}, {0x00240107, 0x00B28914, {'F', 'L'}, 0}, {0x00240108, 0x00B29D14, {'F', 'L'}, 0},
    {0x00240110, 0x00B2B11F, {'S', 'Q'}, 0}, {0x00240112, 0x00B2D029, {'S', 'Q'}, 0}, {0x00240113, 0x00B2F915, {'C', 'S'}, 0},
    {0x00240114, 0x00B30E33, {'S', 'Q'}, 0}, {0x00240115, 0x00B34134, {'S', 'Q'}, 0}, {0x00240117, 0x00B3751C, {'C', 'S'}, 0},
    {0x00240118, 0x00B3911B, {'F', 'L'}, 0}, {0x00240120, 0x00B3AC19, {'C', 'S'}, 0}, {0x00240122, 0x00B3C521, {'S', 'Q'}, 0},
    {0x00240124, 0x00B3E615, {'C', 'S'}, 0}, {0x00240126, 0x00B3FB16, {'F', 'L'}, 0}, {0x00240202, 0x00B4110F, {'L', 'O'}, 0},
    {0x00240306, 0x00B4200B, {'L', 'O'}, 0}, {0x00240307, 0x00B42B0E, {'L', 'O'}, 0}, {0x00240308, 0x00B4390D, {'L', 'O'}, 0},
    {0x00240309, 0x00B44612, {'L', 'O'}, 0}, {0x00240317, 0x00B4582D, {'S', 'Q'}, 0}, {0x00240320, 0x00B48525, {'S', 'Q'}, 0},
    {0x00240325, 0x00B4AA17, {'S', 'Q'}, 0}, {0x00240338, 0x00B4C110, {'C', 'S'}, 0}, {0x00240341, 0x00B4D110, {'F', 'L'}, 0},
    {0x00240344, 0x00B4E118, {'S', 'Q'}, 0}, {0x00280002, 0x00B4F90F, {'U', 'S'}, 0}, {0x00280003, 0x00B50813, {'U', 'S'}, 0},
    {0x00280004, 0x00B51B19, {'C', 'S'}, 0}, {0x00280005, 0x00B53417, {'U', 'S'}, 0}, {0x00280006, 0x00B54B13, {'U', 'S'}, 0},
    {0x00280008, 0x00B55E0E, {'I', 'S'}, 0}, {0x00280009, 0x00B56C15, {'A', 'T'}, 0}, {0x0028000A, 0x00B58115, {'A', 'T'}, 0},
    {0x00280010, 0x00B59604, {'U', 'S'}, 0}, {0x00280011, 0x00B59A07, {'U', 'S'}, 0}, {0x00280012, 0x00B5A10E, {'U', 'S'}, 0},
    {0x00280014, 0x00B5AF1A, {'U', 'S'}, 0}, {0x00280030, 0x00B5C90C, {'D', 'S'}, 0}, {0x00280031, 0x00B5D50A, {'D', 'S'}, 0},
    {0x00280032, 0x00B5DF0A, {'D', 'S'}, 0}, {0x00280034, 0x00B5E910, {'I', 'S'}, 0}, {0x00280040, 0x00B5F913, {'C', 'S'}, 0},
    {0x00280050, 0x00B60C18, {'L', 'O'}, 0}, {0x00280051, 0x00B6240E, {'C', 'S'}, 0}, {0x0028005F, 0x00B63222, {'L', 'O'}, 0},
    {0x00280060, 0x00B65417, {'C', 'S'}, 0}, {0x00280061, 0x00B66B1D, {'S', 'H'}, 0}, {0x00280062, 0x00B68818, {'L', 'O'}, 0},
    {0x00280063, 0x00B6A01E, {'S', 'H'}, 0}, {0x00280065, 0x00B6BE1B, {'C', 'S'}, 0}, {0x00280066, 0x00B6D91F, {'A', 'T'}, 0},
    {0x00280068, 0x00B6F816, {'U', 'S'}, 0}, {0x00280069, 0x00B70E13, {'U', 'S'}, 0}, {0x00280070, 0x00B72116, {'U', 'S'}, 0},
    {0x00280071, 0x00B73716, {'x', 's'}, 0}, {0x00280080, 0x00B74D15, {'U', 'S'}, 0}, {0x00280081, 0x00B76218, {'U', 'S'}, 0},
    {0x00280082, 0x00B77A1A, {'U', 'S'}, 0}, {0x00280090, 0x00B79415, {'C', 'S'}, 0}, {0x00280091, 0x00B7A911, {'U', 'S'}, 0},
    {0x00280092, 0x00B7BA14, {'U', 'S'}, 0}, {0x00280093, 0x00B7CE12, {'U', 'S'}, 0}, {0x00280094, 0x00B7E015, {'U', 'S'}, 0},
    {0x00280100, 0x00B7F50D, {'U', 'S'}, 0}, {0x00280101, 0x00B8020A, {'U', 'S'}, 0}, {0x00280102, 0x00B80C07, {'U', 'S'}, 0},
    {0x00280103, 0x00B81313, {'U', 'S'}, 0}, {0x00280104, 0x00B8261F, {'x', 's'}, 0}, {0x00280105, 0x00B8451E, {'x', 's'}, 0},
    {0x00280106, 0x00B86317, {'x', 's'}, 0}, {0x00280107, 0x00B87A16, {'x', 's'}, 0}, {0x00280108, 0x00B8901A, {'x', 's'}, 0},
    {0x00280109, 0x00B8AA19, {'x', 's'}, 0}, {0x00280110, 0x00B8C326, {'x', 's'}, 0}, {0x00280111, 0x00B8E925, {'x', 's'}, 0},
    {0x00280120, 0x00B90E11, {'x', 's'}, 0}, {0x00280121, 0x00B91F16, {'x', 's'}, 0}, {0x00280122, 0x00B93516, {'F', 'L'}, 0},
    {0x00280123, 0x00B94B1C, {'F', 'D'}, 0}, {0x00280124, 0x00B9671B, {'F', 'L'}, 0}, {0x00280125, 0x00B98221, {'F', 'D'}, 0},
    {0x00280200, 0x00B9A315, {'U', 'S'}, 0}, {0x00280300, 0x00B9B813, {'C', 'S'}, 0}, {0x00280301, 0x00B9CB12, {'C', 'S'}, 0},
    {0x00280302, 0x00B9DD1A, {'C', 'S'}, 0}, {0x00280303, 0x00B9F727, {'C', 'S'}, 0}, {0x00280304, 0x00BA1E21, {'U', 'I'}, 0},
    {0x00280400, 0x00BA3F16, {'L', 'O'}, 0}, {0x00280401, 0x00BA551E, {'L', 'O'}, 0}, {0x00280402, 0x00BA731E, {'U', 'S'}, 0},
    {0x00280403, 0x00BA9120, {'L', 'O'}, 0}, {0x00280404, 0x00BAB11D, {'A', 'T'}, 0}, {0x00280410, 0x00BACE23, {'U', 'S'}, 0},
    {0x00280411, 0x00BAF126, {'U', 'S'}, 0}, {0x00280412, 0x00BB1719, {'L', 'O'}, 0}, {0x00280413, 0x00BB3021, {'A', 'T'}, 0},
    {0x00280700, 0x00BB5110, {'L', 'O'}, 0}, {0x00280701, 0x00BB611C, {'C', 'S'}, 0}, {0x00280702, 0x00BB7D11, {'A', 'T'}, 0},
    {0x00280710, 0x00BB8E21, {'U', 'S'}, 0}, {0x00280720, 0x00BBAF1C, {'U', 'S'}, 0}, {0x00280721, 0x00BBCB18, {'A', 'T'}, 0},
    {0x00280722, 0x00BBE316, {'U', 'S'}, 0}, {0x00280730, 0x00BBF919, {'U', 'S'}, 0}, {0x00280740, 0x00BC1218, {'U', 'S'}, 0},
    {0x00280800, 0x00BC2A11, {'C', 'S'}, 0}, {0x00280802, 0x00BC3B16, {'U', 'S'}, 0}, {0x00280803, 0x00BC5119, {'A', 'T'}, 0},
    {0x00280804, 0x00BC6A17, {'U', 'S'}, 0}, {0x00280808, 0x00BC8119, {'A', 'T'}, 0}, {0x00280A02, 0x00BC9A1B, {'C', 'S'}, 0},
    {0x00280A04, 0x00BCB522, {'L', 'O'}, 0}, {0x00281040, 0x00BCD71A, {'C', 'S'}, 0}, {0x00281041, 0x00BCF11E, {'S', 'S'}, 0},
    {0x00281050, 0x00BD0F0C, {'D', 'S'}, 0}, {0x00281051, 0x00BD1B0B, {'D', 'S'}, 0}, {0x00281052, 0x00BD2610, {'D', 'S'}, 0},
    {0x00281053, 0x00BD360C, {'D', 'S'}, 0}, {0x00281054, 0x00BD420B, {'L', 'O'}, 0}, {0x00281055, 0x00BD4D1C, {'L', 'O'}, 0},
    {0x00281056, 0x00BD690E, {'C', 'S'}, 0}, {0x00281080, 0x00BD7711, {'C', 'S'}, 0}, {0x00281090, 0x00BD8816, {'C', 'S'}, 0},
    {0x00281100, 0x00BD9E21, {'x', 's'}, 0}, {0x00281101, 0x00BDBF24, {'x', 's'}, 0}, {0x00281102, 0x00BDE326, {'x', 's'}, 0},
    {0x00281103, 0x00BE0925, {'x', 's'}, 0}, {0x00281104, 0x00BE2E26, {'U', 'S'}, 0}, {0x00281111, 0x00BE5431, {'x', 's'}, 0},
    {0x00281112, 0x00BE8533, {'x', 's'}, 0}, {0x00281113, 0x00BEB832, {'x', 's'}, 0}, {0x00281199, 0x00BEEA1A, {'U', 'I'}, 0},
    {0x00281200, 0x00BF041B, {'O', 'W'}, 0}, {0x00281201, 0x00BF1F1E, {'O', 'W'}, 0}, {0x00281202, 0x00BF3D20, {'O', 'W'}, 0},
    {0x00281203, 0x00BF5D1F, {'O', 'W'}, 0}, {0x00281204, 0x00BF7C20, {'O', 'W'}, 0}, {0x00281211, 0x00BF9C2B, {'O', 'W'}, 0},
    {0x00281212, 0x00BFC72D, {'O', 'W'}, 0}, {0x00281213, 0x00BFF42C, {'O', 'W'}, 0}, {0x00281214, 0x00C02027, {'U', 'I'}, 0},
    {0x00281221, 0x00C04727, {'O', 'W'}, 0}, {0x00281222, 0x00C06E29, {'O', 'W'}, 0}, {0x00281223, 0x00C09728, {'O', 'W'}, 0},
    {0x00281224, 0x00C0BF29, {'O', 'W'}, 0}, {0x00281230, 0x00C0E81D, {'S', 'Q'}, 0}, {0x00281231, 0x00C10518, {'F', 'D'}, 0},
    {0x00281232, 0x00C11D18, {'F', 'D'}, 0}, {0x00281300, 0x00C13514, {'C', 'S'}, 0}, {0x00281350, 0x00C1490B, {'C', 'S'}, 0},
    {0x00281351, 0x00C15416, {'S', 'T'}, 0}, {0x00281352, 0x00C16A17, {'S', 'Q'}, 0}, {0x0028135A, 0x00C18119, {'C', 'S'}, 0},
    {0x00281401, 0x00C19A1B, {'S', 'Q'}, 0}, {0x00281402, 0x00C1B512, {'C', 'S'}, 0}, {0x00281403, 0x00C1C71C, {'U', 'S'}, 0},
    {0x00281404, 0x00C1E314, {'S', 'Q'}, 0}, {0x00281405, 0x00C1F71C, {'C', 'S'}, 0}, {0x00281406, 0x00C21316, {'F', 'D'}, 0},
    {0x00281407, 0x00C2291D, {'U', 'S'}, 0}, {0x00281408, 0x00C24617, {'O', 'W'}, 0}, {0x0028140B, 0x00C25D27, {'S', 'Q'}, 0},
    {0x0028140C, 0x00C28414, {'S', 'Q'}, 0}, {0x0028140D, 0x00C2981C, {'C', 'S'}, 0}, {0x0028140E, 0x00C2B40A, {'C', 'S'}, 0},
    {0x0028140F, 0x00C2BE16, {'C', 'S'}, 0}, {0x00281410, 0x00C2D418, {'C', 'S'}, 0}, {0x00282000, 0x00C2EC0A, {'O', 'B'}, 0},
    {0x00282002, 0x00C2F60A, {'C', 'S'}, 0}, {0x00282110, 0x00C30015, {'C', 'S'}, 0}, {0x00282112, 0x00C3151A, {'D', 'S'}, 0},
    {0x00282114, 0x00C32F1B, {'C', 'S'}, 0}, {0x00283000, 0x00C34A13, {'S', 'Q'}, 0}, {0x00283002, 0x00C35D0D, {'x', 's'}, 0},
    {0x00283003, 0x00C36A0E, {'L', 'O'}, 0}, {0x00283004, 0x00C3780F, {'L', 'O'}, 0}, {0x00283006, 0x00C38707, {'O', 'W'}, 0},
    {0x00283010, 0x00C38E0E, {'S', 'Q'}, 0}, {0x00283110, 0x00C39C16, {'S', 'Q'}, 0}, {0x00284000, 0x00C3B221, {'L', 'T'}, 0},
    {0x00285000, 0x00C3D322, {'S', 'Q'}, 0}, {0x00286010, 0x00C3F519, {'U', 'S'}, 0}, {0x00286020, 0x00C40E16, {'U', 'S'}, 0},
    {0x00286022, 0x00C4241A, {'L', 'O'}, 0}, {0x00286023, 0x00C43E13, {'C', 'S'}, 0}, {0x00286030, 0x00C45114, {'U', 'S'}, 0},
    {0x00286040, 0x00C4650C, {'U', 'S'}, 0}, {0x00286100, 0x00C47117, {'S', 'Q'}, 0}, {0x00286101, 0x00C4880D, {'C', 'S'}, 0},
    {0x00286102, 0x00C49514, {'U', 'S'}, 0}, {0x00286110, 0x00C4A910, {'U', 'S'}, 0}, {0x00286112, 0x00C4B916, {'U', 'S'}, 0},
    {0x00286114, 0x00C4CF11, {'F', 'L'}, 0}, {0x00286120, 0x00C4E009, {'S', 'S'}, 0}, {0x00286190, 0x00C4E918, {'S', 'T'}, 0},
    {0x00287000, 0x00C5011E, {'S', 'Q'}, 0}, {0x00287001, 0x00C51F19, {'U', 'S'}, 0}, {0x00287002, 0x00C53816, {'U', 'S'}, 0},
    {0x00287003, 0x00C54E12, {'U', 'S'}, 0}, {0x00287004, 0x00C56014, {'S', 'H'}, 0}, {0x00287005, 0x00C5741B, {'L', 'O'}, 0},
    {0x00287006, 0x00C58F0C, {'C', 'S'}, 0}, {0x00287007, 0x00C59B13, {'L', 'O'}, 0}, {0x00287008, 0x00C5AE26, {'S', 'Q'}, 0},
    {0x00287009, 0x00C5D41A, {'U', 'S'}, 0}, {0x0028700A, 0x00C5EE25, {'S', 'Q'}, 0}, {0x0028700B, 0x00C6130F, {'U', 'S'}, 0},
    {0x0028700C, 0x00C62211, {'S', 'H'}, 0}, {0x0028700D, 0x00C63318, {'L', 'O'}, 0}, {0x0028700E, 0x00C64B2A, {'U', 'S'}, 0},
    {0x0028700F, 0x00C67511, {'S', 'Q'}, 0}, {0x00287010, 0x00C68621, {'S', 'Q'}, 0}, {0x00287011, 0x00C6A71E, {'S', 'Q'}, 0},
    {0x00287012, 0x00C6C51C, {'S', 'Q'}, 0}, {0x00287013, 0x00C6E114, {'C', 'S'}, 0}, {0x00287014, 0x00C6F518, {'C', 'S'}, 0},
    {0x00287015, 0x00C70D1E, {'S', 'Q'}, 0}, {0x00287016, 0x00C72B20, {'S', 'Q'}, 0}, {0x00287017, 0x00C74B08, {'U', 'S'}, 0},
    {0x00287018, 0x00C7530F, {'F', 'L'}, 0}, {0x00287019, 0x00C76213, {'C', 'S'}, 0}, {0x0028701A, 0x00C7750A, {'F', 'L'}, 0},
    {0x0028701B, 0x00C77F17, {'U', 'S'}, 0}, {0x0028701C, 0x00C79619, {'S', 'Q'}, 0}, {0x0028701D, 0x00C7AF16, {'F', 'L'}, 0},
    {0x0028701E, 0x00C7C516, {'F', 'L'}, 0}, {0x0028701F, 0x00C7DB0E, {'F', 'L'}, 0}, {0x00287020, 0x00C7E91C, {'L', 'O'}, 0},
    {0x00287021, 0x00C8050E, {'C', 'S'}, 0}, {0x00287022, 0x00C8131D, {'S', 'Q'}, 0}, {0x00287023, 0x00C83018, {'S', 'Q'}, 0},
    {0x00287024, 0x00C84817, {'S', 'Q'}, 0}, {0x00287025, 0x00C85F17, {'C', 'S'}, 0}, {0x00287026, 0x00C87617, {'C', 'S'}, 0},
    {0x00287027, 0x00C88D21, {'S', 'Q'}, 0}, {0x00287028, 0x00C8AE1C, {'S', 'Q'}, 0}, {0x00287029, 0x00C8CA0A, {'C', 'S'}, 0},
    {0x0028702A, 0x00C8D411, {'L', 'O'}, 0}, {0x0028702B, 0x00C8E513, {'C', 'S'}, 0}, {0x0028702C, 0x00C8F817, {'S', 'Q'}, 0},
    {0x0028702D, 0x00C90F1E, {'S', 'Q'}, 0}, {0x0028702E, 0x00C92D22, {'S', 'Q'}, 0}, {0x00287FE0, 0x00C94F14, {'U', 'R'}, 0},
    {0x00289001, 0x00C9630D, {'U', 'L'}, 0}, {0x00289002, 0x00C97010, {'U', 'L'}, 0}, {0x00289003, 0x00C98013, {'C', 'S'}, 0},
    {0x00289099, 0x00C99323, {'U', 'S'}, 0}, {0x00289108, 0x00C9B612, {'C', 'S'}, 0}, {0x00289110, 0x00C9C815, {'S', 'Q'}, 0},
    {0x00289132, 0x00C9DD13, {'S', 'Q'}, 0}, {0x00289145, 0x00C9F020, {'S', 'Q'}, 0}, {0x00289235, 0x00CA1010, {'C', 'S'}, 0},
    {0x00289411, 0x00CA2017, {'F', 'L'}, 0}, {0x00289415, 0x00CA3717, {'S', 'Q'}, 0}, {0x00289416, 0x00CA4E11, {'U', 'S'}, 0},
    {0x00289422, 0x00CA5F25, {'S', 'Q'}, 0}, {0x00289443, 0x00CA8420, {'S', 'Q'}, 0}, {0x00289444, 0x00CAA415, {'C', 'S'}, 0},
    {0x00289445, 0x00CAB91A, {'F', 'L'}, 0}, {0x00289446, 0x00CAD316, {'C', 'S'}, 0}, {0x00289454, 0x00CAE911, {'C', 'S'}, 0},
    {0x00289474, 0x00CAFA0B, {'C', 'S'}, 0}, {0x00289478, 0x00CB0518, {'F', 'L'}, 0}, {0x00289501, 0x00CB1D12, {'S', 'Q'}, 0},
    {0x00289502, 0x00CB2F18, {'S', 'Q'}, 0}, {0x00289503, 0x00CB4713, {'S', 'S'}, 0}, {0x00289505, 0x00CB5A1E, {'S', 'Q'}, 0},
    {0x00289506, 0x00CB7814, {'U', 'S'}, 0}, {0x00289507, 0x00CB8C0D, {'U', 'S'}, 0}, {0x00289520, 0x00CB991D, {'D', 'S'}, 0},
    {0x00289537, 0x00CBB627, {'C', 'S'}, 0}, {0x0032000A, 0x00CBDD15, {'C', 'S'}, 0}, {0x0032000C, 0x00CBF217, {'C', 'S'}, 0},
    {0x00320012, 0x00CC0915, {'L', 'O'}, 0}, {0x00320032, 0x00CC1E19, {'D', 'A'}, 0}, {0x00320033, 0x00CC3719, {'T', 'M'}, 0},
    {0x00320034, 0x00CC5015, {'D', 'A'}, 0}, {0x00320035, 0x00CC6515, {'T', 'M'}, 0}, {0x00321000, 0x00CC7A1F, {'D', 'A'}, 0},
    {0x00321001, 0x00CC991F, {'T', 'M'}, 0}, {0x00321010, 0x00CCB81E, {'D', 'A'}, 0}, {0x00321011, 0x00CCD61E, {'T', 'M'}, 0},
    {0x00321020, 0x00CCF41E, {'L', 'O'}, 0}, {0x00321021, 0x00CD1225, {'A', 'E'}, 0}, {0x00321030, 0x00CD3716, {'L', 'O'}, 0},
    {0x00321031, 0x00CD4D29, {'S', 'Q'}, 0}, {0x00321032, 0x00CD7613, {'P', 'N'}, 0}, {0x00321033, 0x00CD8911, {'L', 'O'}, 0},
    {0x00321034, 0x00CD9A1D, {'S', 'Q'}, 0}, {0x00321040, 0x00CDB718, {'D', 'A'}, 0}, {0x00321041, 0x00CDCF18, {'T', 'M'}, 0},
    {0x00321050, 0x00CDE71B, {'D', 'A'}, 0}, {0x00321051, 0x00CE021B, {'T', 'M'}, 0}, {0x00321055, 0x00CE1D1E, {'C', 'S'}, 0},
    {0x00321060, 0x00CE3B1D, {'L', 'O'}, 0}, {0x00321064, 0x00CE581E, {'S', 'Q'}, 0}, {0x00321065, 0x00CE761F, {'S', 'Q'}, 0},
    {0x00321066, 0x00CE950E, {'U', 'T'}, 0}, {0x00321067, 0x00CEA31A, {'S', 'Q'}, 0}, {0x00321070, 0x00CEBD16, {'L', 'O'}, 0},
    {0x00324000, 0x00CED315, {'L', 'T'}, 0}, {0x00340001, 0x00CEE816, {'S', 'Q'}, 0}, {0x00340002, 0x00CEFE0E, {'O', 'B'}, 0},
    {0x00340003, 0x00CF0C15, {'U', 'I'}, 0}, {0x00340004, 0x00CF2113, {'U', 'L'}, 0}, {0x00340005, 0x00CF3410, {'O', 'B'}, 0},
    {0x00340007, 0x00CF4414, {'O', 'B'}, 0}, {0x00340008, 0x00CF5816, {'C', 'S'}, 0}, {0x00340009, 0x00CF6E1C, {'S', 'Q'}, 0},
    {0x0034000A, 0x00CF8A1C, {'S', 'Q'}, 0}, {0x0034000B, 0x00CFA61B, {'S', 'Q'}, 0}, {0x0034000C, 0x00CFC113, {'C', 'S'}, 0},
    {0x0034000D, 0x00CFD418, {'S', 'Q'}, 0}, {0x00380004, 0x00CFEC1E, {'S', 'Q'}, 0}, {0x00380008, 0x00D00A0D, {'C', 'S'}, 0},
    {0x00380010, 0x00D0170B, {'L', 'O'}, 0}, {0x00380011, 0x00D0221B, {'L', 'O'}, 0}, {0x00380014, 0x00D03D1B, {'S', 'Q'}, 0},
    {0x00380016, 0x00D05811, {'L', 'O'}, 0}, {0x0038001A, 0x00D0691E, {'D', 'A'}, 0}, {0x0038001B, 0x00D0871E, {'T', 'M'}, 0},
    {0x0038001C, 0x00D0A51E, {'D', 'A'}, 0}, {0x0038001D, 0x00D0C31E, {'T', 'M'}, 0}, {0x0038001E, 0x00D0E12C, {'L', 'O'}, 0},
    {0x00380020, 0x00D10D0D, {'D', 'A'}, 0}, {0x00380021, 0x00D11A0D, {'T', 'M'}, 0}, {0x00380030, 0x00D12715, {'D', 'A'}, 0},
    {0x00380032, 0x00D13C15, {'T', 'M'}, 0}, {0x00380040, 0x00D15125, {'L', 'O'}, 0}, {0x00380044, 0x00D17626, {'S', 'Q'}, 0},
    {0x00380050, 0x00D19C0C, {'L', 'O'}, 0}, {0x00380060, 0x00D1A810, {'L', 'O'}, 0}, {0x00380061, 0x00D1B820, {'L', 'O'}, 0},
    {0x00380062, 0x00D1D819, {'L', 'O'}, 0}, {0x00380064, 0x00D1F120, {'S', 'Q'}, 0}, {0x00380100, 0x00D2111A, {'S', 'Q'}, 0},
    {0x00380101, 0x00D22B1A, {'S', 'Q'}, 0}, {0x00380102, 0x00D24513, {'L', 'O'}, 0}, {0x00380300, 0x00D25816, {'L', 'O'}, 0},
    {0x00380400, 0x00D26E1B, {'L', 'O'}, 0}, {0x00380500, 0x00D2890C, {'L', 'O'}, 0}, {0x00380502, 0x00D29529, {'S', 'Q'}, 0},
    {0x00384000, 0x00D2BE0D, {'L', 'T'}, 0}, {0x003A0004, 0x00D2CB13, {'C', 'S'}, 0}, {0x003A0005, 0x00D2DE18, {'U', 'S'}, 0},
    {0x003A0010, 0x00D2F617, {'U', 'L'}, 0}, {0x003A001A, 0x00D30D11, {'D', 'S'}, 0}, {0x003A0020, 0x00D31E13, {'S', 'H'}, 0},
    {0x003A0200, 0x00D33119, {'S', 'Q'}, 0}, {0x003A0202, 0x00D34A15, {'I', 'S'}, 0}, {0x003A0203, 0x00D35F0C, {'S', 'H'}, 0},
    {0x003A0205, 0x00D36B0D, {'C', 'S'}, 0}, {0x003A0208, 0x00D37815, {'S', 'Q'}, 0}, {0x003A0209, 0x00D38D1E, {'S', 'Q'}, 0},
    {0x003A020A, 0x00D3AB16, {'S', 'Q'}, 0}, {0x003A020C, 0x00D3C11C, {'L', 'O'}, 0}, {0x003A0210, 0x00D3DD12, {'D', 'S'}, 0},
    {0x003A0211, 0x00D3EF1F, {'S', 'Q'}, 0}, {0x003A0212, 0x00D40E22, {'D', 'S'}, 0}, {0x003A0213, 0x00D4300F, {'D', 'S'}, 0},
    {0x003A0214, 0x00D43F0F, {'D', 'S'}, 0}, {0x003A0215, 0x00D44E11, {'D', 'S'}, 0}, {0x003A0218, 0x00D45F0D, {'D', 'S'}, 0},
    {0x003A021A, 0x00D46C12, {'U', 'S'}, 0}, {0x003A0220, 0x00D47E12, {'D', 'S'}, 0}, {0x003A0221, 0x00D49013, {'D', 'S'}, 0},
    {0x003A0222, 0x00D4A314, {'D', 'S'}, 0}, {0x003A0223, 0x00D4B714, {'D', 'S'}, 0}, {0x003A0230, 0x00D4CB18, {'F', 'L'}, 0},
    {0x003A0231, 0x00D4E324, {'U', 'S'}, 0}, {0x003A0240, 0x00D50721, {'S', 'Q'}, 0}, {0x003A0241, 0x00D52817, {'U', 'S'}, 0},
    {0x003A0242, 0x00D53F16, {'S', 'Q'}, 0}, {0x003A0244, 0x00D55524, {'U', 'S'}, 0}, {0x003A0245, 0x00D5790F, {'F', 'L'}, 0},
    {0x003A0246, 0x00D58812, {'C', 'S'}, 0}, {0x003A0247, 0x00D59A1D, {'F', 'L'}, 0}, {0x003A0248, 0x00D5B71B, {'F', 'L'}, 0},
    {0x003A0300, 0x00D5D22F, {'S', 'Q'}, 0}, {0x003A0301, 0x00D60119, {'I', 'S'}, 0}, {0x003A0302, 0x00D61A0B, {'C', 'S'}, 0},
    {0x003A0310, 0x00D62511, {'U', 'I'}, 0}, {0x003A0311, 0x00D63612, {'D', 'S'}, 0}, {0x003A0312, 0x00D64818, {'S', 'Q'}, 0},
    {0x003A0313, 0x00D6600E, {'D', 'S'}, 0}, {0x003A0314, 0x00D66E1C, {'D', 'T'}, 0}, {0x003A0315, 0x00D68A1D, {'D', 'S'}, 0},
    {0x003A0316, 0x00D6A71F, {'C', 'S'}, 0}, {0x00400001, 0x00D6C617, {'A', 'E'}, 0}, {0x00400002, 0x00D6DD1F, {'D', 'A'}, 0},
    {0x00400003, 0x00D6FC1F, {'T', 'M'}, 0}, {0x00400004, 0x00D71B1D, {'D', 'A'}, 0}, {0x00400005, 0x00D7381D, {'T', 'M'}, 0},
    {0x00400006, 0x00D75520, {'P', 'N'}, 0}, {0x00400007, 0x00D77521, {'L', 'O'}, 0}, {0x00400008, 0x00D7961D, {'S', 'Q'}, 0},
    {0x00400009, 0x00D7B318, {'S', 'H'}, 0}, {0x0040000A, 0x00D7CB11, {'S', 'Q'}, 0}, {0x0040000B, 0x00D7DC32, {'S', 'Q'}, 0},
    {0x00400010, 0x00D80E14, {'S', 'H'}, 0}, {0x00400011, 0x00D8221E, {'S', 'H'}, 0}, {0x00400012, 0x00D8400D, {'L', 'O'}, 0},
    {0x00400020, 0x00D84D1C, {'C', 'S'}, 0}, {0x00400026, 0x00D8691D, {'S', 'Q'}, 0}, {0x00400027, 0x00D8861D, {'S', 'Q'}, 0},
    {0x00400031, 0x00D8A316, {'U', 'T'}, 0}, {0x00400032, 0x00D8B911, {'U', 'T'}, 0}, {0x00400033, 0x00D8CA15, {'C', 'S'}, 0},
    {0x00400035, 0x00D8DF12, {'C', 'S'}, 0}, {0x00400036, 0x00D8F119, {'S', 'Q'}, 0}, {0x00400039, 0x00D90A21, {'S', 'Q'}, 0},
    {0x0040003A, 0x00D92B27, {'S', 'Q'}, 0}, {0x00400100, 0x00D9521E, {'S', 'Q'}, 0}, {0x00400220, 0x00D9702E, {'S', 'Q'}, 0},
    {0x00400241, 0x00D99E17, {'A', 'E'}, 0}, {0x00400242, 0x00D9B514, {'S', 'H'}, 0}, {0x00400243, 0x00D9C911, {'S', 'H'}, 0},
    {0x00400244, 0x00D9DA1F, {'D', 'A'}, 0}, {0x00400245, 0x00D9F91F, {'T', 'M'}, 0}, {0x00400250, 0x00DA181D, {'D', 'A'}, 0},
    {0x00400251, 0x00DA351D, {'T', 'M'}, 0}, {0x00400252, 0x00DA521C, {'C', 'S'}, 0}, {0x00400253, 0x00DA6E18, {'S', 'H'}, 0},
    {0x00400254, 0x00DA8621, {'L', 'O'}, 0}, {0x00400255, 0x00DAA721, {'L', 'O'}, 0}, {0x00400260, 0x00DAC81D, {'S', 'Q'}, 0},
    {0x00400261, 0x00DAE515, {'C', 'S'}, 0}, {0x00400270, 0x00DAFA1F, {'S', 'Q'}, 0}, {0x00400275, 0x00DB1919, {'S', 'Q'}, 0},
    {0x00400280, 0x00DB3223, {'S', 'T'}, 0}, {0x00400281, 0x00DB5537, {'S', 'Q'}, 0}, {0x00400293, 0x00DB8C10, {'S', 'Q'}, 0},
    {0x00400294, 0x00DB9C08, {'D', 'S'}, 0}, {0x00400295, 0x00DBA416, {'S', 'Q'}, 0}, {0x00400296, 0x00DBBA13, {'S', 'Q'}, 0},
    {0x00400300, 0x00DBCD1E, {'U', 'S'}, 0}, {0x00400301, 0x00DBEB1E, {'U', 'S'}, 0}, {0x00400302, 0x00DC090C, {'U', 'S'}, 0},
    {0x00400303, 0x00DC150B, {'U', 'S'}, 0}, {0x00400306, 0x00DC2018, {'D', 'S'}, 0}, {0x00400307, 0x00DC381F, {'D', 'S'}, 0},
    {0x0040030E, 0x00DC571C, {'S', 'Q'}, 0}, {0x00400310, 0x00DC7317, {'S', 'T'}, 0}, {0x00400312, 0x00DC8A0A, {'D', 'S'}, 0},
    {0x00400314, 0x00DC940E, {'D', 'S'}, 0}, {0x00400316, 0x00DCA209, {'D', 'S'}, 0}, {0x00400318, 0x00DCAB0C, {'C', 'S'}, 0},
    {0x00400320, 0x00DCB71C, {'S', 'Q'}, 0}, {0x00400321, 0x00DCD317, {'S', 'Q'}, 0}, {0x00400324, 0x00DCEA21, {'S', 'Q'}, 0},
    {0x00400330, 0x00DD0B27, {'S', 'Q'}, 0}, {0x00400340, 0x00DD3217, {'S', 'Q'}, 0}, {0x00400400, 0x00DD4923, {'L', 'T'}, 0},
    {0x00400440, 0x00DD6C17, {'S', 'Q'}, 0}, {0x00400441, 0x00DD831B, {'S', 'Q'}, 0}, {0x00400500, 0x00DD9E19, {'S', 'Q'}, 0},
    {0x0040050A, 0x00DDB71F, {'L', 'O'}, 0}, {0x00400512, 0x00DDD613, {'L', 'O'}, 0}, {0x00400513, 0x00DDE926, {'S', 'Q'}, 0},
    {0x00400515, 0x00DE0F24, {'S', 'Q'}, 0}, {0x00400518, 0x00DE3319, {'S', 'Q'}, 0}, {0x0040051A, 0x00DE4C14, {'L', 'O'}, 0},
    {0x00400520, 0x00DE601A, {'S', 'Q'}, 0}, {0x00400550, 0x00DE7A18, {'S', 'Q'}, 0}, {0x00400551, 0x00DE9212, {'L', 'O'}, 0},
    {0x00400552, 0x00DEA428, {'S', 'Q'}, 0}, {0x00400553, 0x00DECC20, {'S', 'T'}, 0}, {0x00400554, 0x00DEEC0B, {'U', 'I'}, 0},
    {0x00400555, 0x00DEF71A, {'S', 'Q'}, 0}, {0x00400556, 0x00DF111D, {'S', 'T'}, 0}, {0x00400560, 0x00DF2E1B, {'S', 'Q'}, 0},
    {0x00400562, 0x00DF4925, {'S', 'Q'}, 0}, {0x0040059A, 0x00DF6E18, {'S', 'Q'}, 0}, {0x00400600, 0x00DF8618, {'L', 'O'}, 0},
    {0x00400602, 0x00DF9E1B, {'U', 'T'}, 0}, {0x00400610, 0x00DFB91B, {'S', 'Q'}, 0}, {0x00400612, 0x00DFD42A, {'S', 'Q'}, 0},
    {0x00400620, 0x00DFFE27, {'S', 'Q'}, 0}, {0x004006FA, 0x00E02517, {'L', 'O'}, 0}, {0x00400710, 0x00E03C2A, {'S', 'Q'}, 0},
    {0x0040071A, 0x00E06623, {'S', 'Q'}, 0}, {0x0040072A, 0x00E0891E, {'D', 'S'}, 0}, {0x0040073A, 0x00E0A71E, {'D', 'S'}, 0},
    {0x0040074A, 0x00E0C51E, {'D', 'S'}, 0}, {0x004008D8, 0x00E0E31C, {'S', 'Q'}, 0}, {0x004008DA, 0x00E0FF28, {'S', 'Q'}, 0},
    {0x004008EA, 0x00E1271C, {'S', 'Q'}, 0}, {0x004009F8, 0x00E14323, {'S', 'Q'}, 0}, {0x00401001, 0x00E16614, {'S', 'H'}, 0},
    {0x00401002, 0x00E17A1E, {'L', 'O'}, 0}, {0x00401003, 0x00E1981A, {'S', 'H'}, 0}, {0x00401004, 0x00E1B21C, {'L', 'O'}, 0},
    {0x00401005, 0x00E1CE1A, {'L', 'O'}, 0}, {0x00401006, 0x00E1E822, {'S', 'H'}, 0}, {0x00401007, 0x00E20A22, {'S', 'H'}, 0},
    {0x00401008, 0x00E22C13, {'L', 'O'}, 0}, {0x00401009, 0x00E23F11, {'S', 'H'}, 0}, {0x0040100A, 0x00E25027, {'S', 'Q'}, 0},
    {0x00401010, 0x00E27722, {'P', 'N'}, 0}, {0x00401011, 0x00E29931, {'S', 'Q'}, 0}, {0x00401012, 0x00E2CA27, {'S', 'Q'}, 0},
    {0x00401060, 0x00E2F12A, {'L', 'O'}, 0}, {0x00401101, 0x00E31B20, {'S', 'Q'}, 0}, {0x00401102, 0x00E33B0D, {'S', 'T'}, 0},
    {0x00401103, 0x00E34816, {'L', 'O'}, 0}, {0x00401104, 0x00E35E18, {'L', 'T'}, 0}, {0x00401400, 0x00E3761A, {'L', 'T'}, 0},
    {0x00402001, 0x00E39029, {'L', 'O'}, 0}, {0x00402004, 0x00E3B920, {'D', 'A'}, 0}, {0x00402005, 0x00E3D920, {'T', 'M'}, 0},
    {0x00402006, 0x00E3F935, {'S', 'H'}, 0}, {0x00402007, 0x00E42E35, {'S', 'H'}, 0}, {0x00402008, 0x00E4630E, {'P', 'N'}, 0},
    {0x00402009, 0x00E47114, {'S', 'H'}, 0}, {0x00402010, 0x00E48518, {'S', 'H'}, 0}, {0x00402011, 0x00E49D1F, {'L', 'T'}, 0},
    {0x00402016, 0x00E4BC26, {'L', 'O'}, 0}, {0x00402017, 0x00E4E226, {'L', 'O'}, 0}, {0x00402400, 0x00E5081D, {'L', 'T'}, 0},
    {0x00403001, 0x00E52531, {'L', 'O'}, 0}, {0x00404001, 0x00E55632, {'C', 'S'}, 0}, {0x00404002, 0x00E58832, {'C', 'S'}, 0},
    {0x00404003, 0x00E5BA34, {'C', 'S'}, 0}, {0x00404004, 0x00E5EE33, {'S', 'Q'}, 0}, {0x00404005, 0x00E62123, {'D', 'T'}, 0},
    {0x00404006, 0x00E6441A, {'C', 'S'}, 0}, {0x00404007, 0x00E65E33, {'S', 'Q'}, 0}, {0x00404008, 0x00E69128, {'D', 'T'}, 0},
    {0x00404009, 0x00E6B91A, {'S', 'Q'}, 0}, {0x00404010, 0x00E6D32A, {'D', 'T'}, 0}, {0x00404011, 0x00E6FD1A, {'D', 'T'}, 0},
    {0x00404015, 0x00E7173E, {'S', 'Q'}, 0}, {0x00404016, 0x00E7553E, {'S', 'Q'}, 0}, {0x00404018, 0x00E7931D, {'S', 'Q'}, 0},
    {0x00404019, 0x00E7B01D, {'S', 'Q'}, 0}, {0x00404020, 0x00E7CD1D, {'C', 'S'}, 0}, {0x00404021, 0x00E7EA18, {'S', 'Q'}, 0},
    {0x00404022, 0x00E80223, {'S', 'Q'}, 0}, {0x00404023, 0x00E82544, {'U', 'I'}, 0}, {0x00404025, 0x00E86920, {'S', 'Q'}, 0},
    {0x00404026, 0x00E88921, {'S', 'Q'}, 0}, {0x00404027, 0x00E8AA2E, {'S', 'Q'}, 0}, {0x00404028, 0x00E8D820, {'S', 'Q'}, 0},
    {0x00404029, 0x00E8F821, {'S', 'Q'}, 0}, {0x00404030, 0x00E9192E, {'S', 'Q'}, 0}, {0x00404031, 0x00E9472F, {'S', 'Q'}, 0},
    {0x00404032, 0x00E97622, {'S', 'Q'}, 0}, {0x00404033, 0x00E99819, {'S', 'Q'}, 0}, {0x00404034, 0x00E9B120, {'S', 'Q'}, 0},
    {0x00404035, 0x00E9D11D, {'S', 'Q'}, 0}, {0x00404036, 0x00E9EE1A, {'L', 'O'}, 0}, {0x00404037, 0x00EA0812, {'P', 'N'}, 0},
    {0x00404040, 0x00EA1A0F, {'C', 'S'}, 0}, {0x00404041, 0x00EA2913, {'C', 'S'}, 0}, {0x00404050, 0x00EA3C23, {'D', 'T'}, 0},
    {0x00404051, 0x00EA5F21, {'D', 'T'}, 0}, {0x00404052, 0x00EA8021, {'D', 'T'}, 0}, {0x00404070, 0x00EAA119, {'S', 'Q'}, 0},
    {0x00404071, 0x00EABA14, {'S', 'Q'}, 0}, {0x00404072, 0x00EACE15, {'S', 'Q'}, 0}, {0x00404073, 0x00EAE30A, {'U', 'R'}, 0},
    {0x00404074, 0x00EAED12, {'S', 'Q'}, 0}, {0x00408302, 0x00EAFF11, {'D', 'S'}, 0}, {0x00408303, 0x00EB1016, {'C', 'S'}, 0},
    {0x00409092, 0x00EB261E, {'S', 'Q'}, 0}, {0x00409094, 0x00EB442C, {'S', 'Q'}, 0}, {0x00409096, 0x00EB701D, {'S', 'Q'}, 0},
    {0x00409098, 0x00EB8D1D, {'S', 'Q'}, 0}, {0x00409210, 0x00EBAA08, {'S', 'H'}, 0}, {0x00409211, 0x00EBB21D, {'x', 's'}, 0},
    {0x00409212, 0x00EBCF15, {'F', 'D'}, 0}, {0x00409213, 0x00EBE428, {'F', 'D'}, 0}, {0x00409214, 0x00EC0C29, {'F', 'D'}, 0},
    {0x00409216, 0x00EC351E, {'x', 's'}, 0}, {0x00409220, 0x00EC531A, {'S', 'Q'}, 0}, {0x00409224, 0x00EC6D17, {'F', 'D'}, 0},
    {0x00409225, 0x00EC8413, {'F', 'D'}, 0}, {0x0040A007, 0x00EC9719, {'C', 'S'}, 0}, {0x0040A010, 0x00ECB010, {'C', 'S'}, 0},
    {0x0040A020, 0x00ECC01D, {'S', 'Q'}, 0}, {0x0040A021, 0x00ECDD1D, {'U', 'I'}, 0}, {0x0040A022, 0x00ECFA27, {'U', 'I'}, 0},
    {0x0040A023, 0x00ED2127, {'D', 'A'}, 0}, {0x0040A024, 0x00ED4827, {'T', 'M'}, 0}, {0x0040A026, 0x00ED6F2F, {'S', 'Q'}, 0},
    {0x0040A027, 0x00ED9E15, {'L', 'O'}, 0}, {0x0040A028, 0x00EDB33A, {'S', 'Q'}, 0}, {0x0040A030, 0x00EDED14, {'D', 'T'}, 0},
    {0x0040A032, 0x00EE0113, {'D', 'T'}, 0}, {0x0040A033, 0x00EE1418, {'D', 'T'}, 0}, {0x0040A040, 0x00EE2C09, {'C', 'S'}, 0},
    {0x0040A043, 0x00EE3517, {'S', 'Q'}, 0}, {0x0040A047, 0x00EE4C2C, {'L', 'O'}, 0}, {0x0040A050, 0x00EE7813, {'C', 'S'}, 0},
    {0x0040A057, 0x00EE8B24, {'C', 'S'}, 0}, {0x0040A060, 0x00EEAF20, {'L', 'O'}, 0}, {0x0040A066, 0x00EECF2B, {'S', 'Q'}, 0},
    {0x0040A067, 0x00EEFA1B, {'P', 'N'}, 0}, {0x0040A068, 0x00EF1531, {'S', 'Q'}, 0}, {0x0040A070, 0x00EF4623, {'S', 'Q'}, 0},
    {0x0040A073, 0x00EF6919, {'S', 'Q'}, 0}, {0x0040A074, 0x00EF8223, {'O', 'B'}, 0}, {0x0040A075, 0x00EFA515, {'P', 'N'}, 0},
    {0x0040A076, 0x00EFBA36, {'S', 'Q'}, 0}, {0x0040A078, 0x00EFF016, {'S', 'Q'}, 0}, {0x0040A07A, 0x00F00613, {'S', 'Q'}, 0},
    {0x0040A07C, 0x00F0191D, {'S', 'Q'}, 0}, {0x0040A080, 0x00F03611, {'C', 'S'}, 0}, {0x0040A082, 0x00F04715, {'D', 'T'}, 0},
    {0x0040A084, 0x00F05C0C, {'C', 'S'}, 0}, {0x0040A085, 0x00F0682C, {'S', 'Q'}, 0}, {0x0040A088, 0x00F0942B, {'S', 'Q'}, 0},
    {0x0040A089, 0x00F0BF2C, {'O', 'B'}, 0}, {0x0040A090, 0x00F0EB25, {'S', 'Q'}, 0}, {0x0040A0B0, 0x00F1101A, {'U', 'S'}, 0},
    {0x0040A110, 0x00F12A2E, {'D', 'A'}, 0}, {0x0040A112, 0x00F15836, {'T', 'M'}, 0}, {0x0040A120, 0x00F18E08, {'D', 'T'}, 0},
    {0x0040A121, 0x00F19604, {'D', 'A'}, 0}, {0x0040A122, 0x00F19A04, {'T', 'M'}, 0}, {0x0040A123, 0x00F19E0A, {'P', 'N'}, 0},
    {0x0040A124, 0x00F1A803, {'U', 'I'}, 0}, {0x0040A125, 0x00F1AB1B, {'C', 'S'}, 0}, {0x0040A130, 0x00F1C611, {'C', 'S'}, 0},
    {0x0040A132, 0x00F1D719, {'U', 'L'}, 0}, {0x0040A136, 0x00F1F01E, {'U', 'S'}, 0}, {0x0040A138, 0x00F20E15, {'D', 'S'}, 0},
    {0x0040A13A, 0x00F22312, {'D', 'T'}, 0}, {0x0040A160, 0x00F23509, {'U', 'T'}, 0}, {0x0040A161, 0x00F23E12, {'F', 'D'}, 0},
    {0x0040A162, 0x00F25016, {'S', 'L'}, 0}, {0x0040A163, 0x00F26618, {'U', 'L'}, 0}, {0x0040A167, 0x00F27E2C, {'S', 'Q'}, 0},
    {0x0040A168, 0x00F2AA13, {'S', 'Q'}, 0}, {0x0040A16A, 0x00F2BD22, {'S', 'T'}, 0}, {0x0040A170, 0x00F2DF1E, {'S', 'Q'}, 0},
    {0x0040A171, 0x00F2FD0E, {'U', 'I'}, 0}, {0x0040A172, 0x00F30B25, {'U', 'I'}, 0}, {0x0040A173, 0x00F33027, {'C', 'S'}, 0},
    {0x0040A174, 0x00F3572D, {'C', 'S'}, 0}, {0x0040A180, 0x00F38415, {'U', 'S'}, 0}, {0x0040A192, 0x00F3991C, {'D', 'A'}, 0},
    {0x0040A193, 0x00F3B51C, {'T', 'M'}, 0}, {0x0040A194, 0x00F3D122, {'C', 'S'}, 0}, {0x0040A195, 0x00F3F314, {'S', 'Q'}, 0},
    {0x0040A224, 0x00F40726, {'S', 'T'}, 0}, {0x0040A290, 0x00F42D28, {'C', 'S'}, 0}, {0x0040A296, 0x00F45522, {'S', 'Q'}, 0},
    {0x0040A297, 0x00F47721, {'S', 'T'}, 0}, {0x0040A29A, 0x00F49820, {'S', 'L'}, 0}, {0x0040A300, 0x00F4B815, {'S', 'Q'}, 0},
    {0x0040A301, 0x00F4CD21, {'S', 'Q'}, 0}, {0x0040A307, 0x00F4EE1C, {'P', 'N'}, 0}, {0x0040A30A, 0x00F50A0C, {'D', 'S'}, 0},
    {0x0040A313, 0x00F51628, {'S', 'Q'}, 0}, {0x0040A33A, 0x00F53E20, {'S', 'T'}, 0}, {0x0040A340, 0x00F55E25, {'S', 'Q'}, 0},
    {0x0040A352, 0x00F58319, {'P', 'N'}, 0}, {0x0040A353, 0x00F59C14, {'S', 'T'}, 0}, {0x0040A354, 0x00F5B01C, {'L', 'O'}, 0},
    {0x0040A358, 0x00F5CC2F, {'S', 'Q'}, 0}, {0x0040A360, 0x00F5FB1C, {'S', 'Q'}, 0}, {0x0040A370, 0x00F61719, {'S', 'Q'}, 0},
    {0x0040A372, 0x00F6301E, {'S', 'Q'}, 0}, {0x0040A375, 0x00F64E29, {'S', 'Q'}, 0}, {0x0040A380, 0x00F67721, {'S', 'Q'}, 0},
    {0x0040A385, 0x00F6981E, {'S', 'Q'}, 0}, {0x0040A390, 0x00F6B626, {'S', 'Q'}, 0}, {0x0040A402, 0x00F6DC22, {'U', 'I'}, 0},
    {0x0040A403, 0x00F6FE24, {'C', 'S'}, 0}, {0x0040A404, 0x00F7222F, {'S', 'Q'}, 0}, {0x0040A491, 0x00F7510E, {'C', 'S'}, 0},
    {0x0040A492, 0x00F75F19, {'L', 'O'}, 0}, {0x0040A493, 0x00F77810, {'C', 'S'}, 0}, {0x0040A494, 0x00F78810, {'C', 'S'}, 0},
    {0x0040A496, 0x00F7980F, {'C', 'S'}, 0}, {0x0040A504, 0x00F7A717, {'S', 'Q'}, 0}, {0x0040A525, 0x00F7BE1A, {'S', 'Q'}, 0},
    {0x0040A600, 0x00F7D82A, {'C', 'S'}, 0}, {0x0040A601, 0x00F80220, {'C', 'S'}, 0}, {0x0040A603, 0x00F82221, {'C', 'S'}, 0},
    {0x0040A730, 0x00F8430F, {'S', 'Q'}, 0}, {0x0040A731, 0x00F85221, {'S', 'Q'}, 0}, {0x0040A732, 0x00F87329, {'S', 'Q'}, 0},
    {0x0040A744, 0x00F89C21, {'S', 'Q'}, 0}, {0x0040A801, 0x00F8BD17, {'S', 'Q'}, 0}, {0x0040A802, 0x00F8D411, {'U', 'L'}, 0},
    {0x0040A803, 0x00F8E514, {'U', 'L'}, 0}, {0x0040A804, 0x00F8F90E, {'U', 'L'}, 0}, {0x0040A805, 0x00F90711, {'U', 'L'}, 0},
    {0x0040A806, 0x00F9181A, {'S', 'Q'}, 0}, {0x0040A807, 0x00F9321D, {'S', 'Q'}, 0}, {0x0040A808, 0x00F94F12, {'S', 'Q'}, 0},
    {0x0040A992, 0x00F96123, {'S', 'T'}, 0}, {0x0040B020, 0x00F9841A, {'S', 'Q'}, 0}, {0x0040DB00, 0x00F99E12, {'C', 'S'}, 0},
    {0x0040DB06, 0x00F9B017, {'D', 'T'}, 0}, {0x0040DB07, 0x00F9C71C, {'D', 'T'}, 0}, {0x0040DB0B, 0x00F9E31D, {'C', 'S'}, 0},
    {0x0040DB0C, 0x00FA0028, {'U', 'I'}, 0}, {0x0040DB0D, 0x00FA2823, {'U', 'I'}, 0}, {0x0040DB73, 0x00FA4B1F, {'U', 'L'}, 0},
    {0x0040E001, 0x00FA6A15, {'S', 'T'}, 0}, {0x0040E004, 0x00FA7F18, {'D', 'T'}, 0}, {0x0040E006, 0x00FA971B, {'S', 'Q'}, 0},
    {0x0040E008, 0x00FAB219, {'S', 'Q'}, 0}, {0x0040E010, 0x00FACB0B, {'U', 'R'}, 0}, {0x0040E011, 0x00FAD613, {'U', 'I'}, 0},
    {0x0040E020, 0x00FAE90F, {'C', 'S'}, 0}, {0x0040E021, 0x00FAF816, {'S', 'Q'}, 0}, {0x0040E022, 0x00FB0E1B, {'S', 'Q'}, 0},
    {0x0040E023, 0x00FB2915, {'S', 'Q'}, 0}, {0x0040E024, 0x00FB3E14, {'S', 'Q'}, 0}, {0x0040E025, 0x00FB5217, {'S', 'Q'}, 0},
    {0x0040E030, 0x00FB6912, {'U', 'I'}, 0}, {0x0040E031, 0x00FB7B0F, {'U', 'I'}, 0}, {0x00420010, 0x00FB8A0D, {'S', 'T'}, 0},
    {0x00420011, 0x00FB9714, {'O', 'B'}, 0}, {0x00420012, 0x00FBAB1E, {'L', 'O'}, 0}, {0x00420013, 0x00FBC916, {'S', 'Q'}, 0},
    {0x00420014, 0x00FBDF0F, {'L', 'O'}, 0}, {0x00420015, 0x00FBEE1A, {'U', 'L'}, 0}, {0x00440001, 0x00FC0818, {'S', 'T'}, 0},
    {0x00440002, 0x00FC201F, {'C', 'S'}, 0}, {0x00440003, 0x00FC3F20, {'L', 'T'}, 0}, {0x00440004, 0x00FC5F16, {'D', 'T'}, 0},
    {0x00440007, 0x00FC7517, {'S', 'Q'}, 0}, {0x00440008, 0x00FC8C0B, {'L', 'O'}, 0}, {0x00440009, 0x00FC9712, {'L', 'T'}, 0},
    {0x0044000A, 0x00FCA914, {'L', 'O'}, 0}, {0x0044000B, 0x00FCBD19, {'D', 'T'}, 0}, {0x00440010, 0x00FCD61F, {'D', 'T'}, 0},
    {0x00440011, 0x00FCF51C, {'L', 'O'}, 0}, {0x00440012, 0x00FD111F, {'L', 'O'}, 0}, {0x00440013, 0x00FD3018, {'S', 'Q'}, 0},
    {0x00440019, 0x00FD4828, {'S', 'Q'}, 0}, {0x00440100, 0x00FD7010, {'S', 'Q'}, 0}, {0x00440101, 0x00FD8015, {'S', 'Q'}, 0},
    {0x00440102, 0x00FD950C, {'U', 'I'}, 0}, {0x00440103, 0x00FDA11E, {'S', 'Q'}, 0}, {0x00440104, 0x00FDBF11, {'D', 'T'}, 0},
    {0x00440105, 0x00FDD01B, {'D', 'T'}, 0}, {0x00440106, 0x00FDEB11, {'U', 'T'}, 0}, {0x00440107, 0x00FDFC18, {'S', 'Q'}, 0},
    {0x00440108, 0x00FE1416, {'U', 'I'}, 0}, {0x00440109, 0x00FE2A17, {'S', 'Q'}, 0}, {0x0044010A, 0x00FE411E, {'S', 'Q'}, 0},
    {0x00460012, 0x00FE5F0F, {'L', 'O'}, 0}, {0x00460014, 0x00FE6E11, {'S', 'Q'}, 0}, {0x00460015, 0x00FE7F10, {'S', 'Q'}, 0},
    {0x00460016, 0x00FE8F21, {'S', 'Q'}, 0}, {0x00460018, 0x00FEB010, {'S', 'Q'}, 0}, {0x00460028, 0x00FEC00D, {'S', 'Q'}, 0},
    {0x00460030, 0x00FECD14, {'F', 'D'}, 0}, {0x00460032, 0x00FEE113, {'C', 'S'}, 0}, {0x00460034, 0x00FEF412, {'F', 'D'}, 0},
    {0x00460036, 0x00FF0611, {'C', 'S'}, 0}, {0x00460038, 0x00FF170F, {'C', 'S'}, 0}, {0x00460040, 0x00FF2614, {'F', 'D'}, 0},
    {0x00460042, 0x00FF3A0C, {'F', 'D'}, 0}, {0x00460044, 0x00FF4609, {'F', 'D'}, 0}, {0x00460046, 0x00FF4F0B, {'F', 'D'}, 0},
    {0x00460047, 0x00FF5A13, {'S', 'Q'}, 0}, {0x00460050, 0x00FF6D1E, {'S', 'Q'}, 0}, {0x00460052, 0x00FF8B1D, {'S', 'Q'}, 0},
    {0x00460060, 0x00FFA819, {'F', 'D'}, 0}, {0x00460062, 0x00FFC115, {'F', 'D'}, 0}, {0x00460063, 0x00FFD61D, {'F', 'D'}, 0},
    {0x00460064, 0x00FFF316, {'F', 'D'}, 0}, {0x00460070, 0x0100091B, {'S', 'Q'}, 0}, {0x00460071, 0x0100241A, {'S', 'Q'}, 0},
    {0x00460074, 0x01003E1D, {'S', 'Q'}, 0}, {0x00460075, 0x01005B11, {'F', 'D'}, 0}, {0x00460076, 0x01006C11, {'F', 'D'}, 0},
    {0x00460077, 0x01007D10, {'F', 'D'}, 0}, {0x00460080, 0x01008D1C, {'S', 'Q'}, 0}, {0x00460092, 0x0100A90F, {'C', 'S'}, 0},
    {0x00460094, 0x0100B808, {'C', 'S'}, 0}, {0x00460095, 0x0100C014, {'C', 'S'}, 0}, {0x00460097, 0x0100D424, {'S', 'Q'}, 0},
    {0x00460098, 0x0100F823, {'S', 'Q'}, 0}, {0x00460100, 0x01011B0F, {'S', 'Q'}, 0}, {0x00460101, 0x01012A17, {'S', 'Q'}, 0},
    {0x00460102, 0x01014110, {'S', 'Q'}, 0}, {0x00460104, 0x01015108, {'F', 'D'}, 0}, {0x00460106, 0x0101590F, {'F', 'D'}, 0},
    {0x00460110, 0x0101681A, {'S', 'Q'}, 0}, {0x00460111, 0x01018229, {'S', 'Q'}, 0}, {0x00460112, 0x0101AB18, {'S', 'Q'}, 0},
    {0x00460113, 0x0101C317, {'S', 'Q'}, 0}, {0x00460114, 0x0101DA0C, {'F', 'D'}, 0}, {0x00460115, 0x0101E60B, {'F', 'D'}, 0},
    {0x00460116, 0x0101F123, {'S', 'Q'}, 0}, {0x00460117, 0x01021417, {'F', 'L'}, 0}, {0x00460118, 0x01022B1D, {'F', 'L'}, 0},
    {0x00460121, 0x0102481C, {'S', 'Q'}, 0}, {0x00460122, 0x0102641C, {'S', 'Q'}, 0}, {0x00460123, 0x0102801B, {'S', 'Q'}, 0},
    {0x00460124, 0x01029B20, {'S', 'Q'}, 0}, {0x00460125, 0x0102BB13, {'C', 'S'}, 0}, {0x00460135, 0x0102CE15, {'S', 'S'}, 0},
    {0x00460137, 0x0102E313, {'F', 'D'}, 0}, {0x00460139, 0x0102F61A, {'L', 'O'}, 0}, {0x00460145, 0x01031028, {'S', 'Q'}, 0},
    {0x00460146, 0x0103380B, {'F', 'D'}, 0}, {0x00460147, 0x0103430D, {'F', 'D'}, 0}, {0x00460201, 0x01035018, {'C', 'S'}, 0},
    {0x00460202, 0x01036815, {'F', 'L'}, 0}, {0x00460203, 0x01037D18, {'F', 'L'}, 0}, {0x00460204, 0x01039518, {'F', 'L'}, 0},
    {0x00460205, 0x0103AD15, {'F', 'L'}, 0}, {0x00460207, 0x0103C224, {'S', 'Q'}, 0}, {0x00460208, 0x0103E61B, {'I', 'S'}, 0},
    {0x00460210, 0x01040127, {'S', 'Q'}, 0}, {0x00460211, 0x0104281F, {'S', 'Q'}, 0}, {0x00460212, 0x01044717, {'F', 'L'}, 0},
    {0x00460213, 0x01045E1F, {'F', 'L'}, 0}, {0x00460215, 0x01047D1B, {'S', 'Q'}, 0}, {0x00460218, 0x01049825, {'S', 'Q'}, 0},
    {0x00460220, 0x0104BD13, {'F', 'L'}, 0}, {0x00460224, 0x0104D00E, {'F', 'L'}, 0}, {0x00460227, 0x0104DE0C, {'F', 'L'}, 0},
    {0x00460230, 0x0104EA16, {'F', 'L'}, 0}, {0x00460232, 0x01050015, {'F', 'L'}, 0}, {0x00460234, 0x01051518, {'F', 'L'}, 0},
    {0x00460236, 0x01052D1A, {'F', 'L'}, 0}, {0x00460238, 0x0105471C, {'F', 'L'}, 0}, {0x00460242, 0x01056325, {'C', 'S'}, 0},
    {0x00460244, 0x01058827, {'S', 'Q'}, 0}, {0x00460247, 0x0105AF14, {'F', 'L'}, 0}, {0x00460248, 0x0105C315, {'C', 'S'}, 0},
    {0x00460249, 0x0105D80A, {'F', 'L'}, 0}, {0x00460250, 0x0105E20F, {'F', 'L'}, 0}, {0x00460251, 0x0105F10F, {'F', 'L'}, 0},
    {0x00460252, 0x01060011, {'F', 'L'}, 0}, {0x00460253, 0x01061110, {'F', 'L'}, 0}, {0x00480001, 0x01062111, {'F', 'L'}, 0},
    {0x00480002, 0x01063212, {'F', 'L'}, 0}, {0x00480003, 0x01064411, {'F', 'L'}, 0}, {0x00480006, 0x01065517, {'U', 'L'}, 0},
    {0x00480007, 0x01066C14, {'U', 'L'}, 0}, {0x00480008, 0x0106801E, {'S', 'Q'}, 0}, {0x00480010, 0x01069E14, {'C', 'S'}, 0},
    {0x00480011, 0x0106B20B, {'C', 'S'}, 0}, {0x00480012, 0x0106BD14, {'C', 'S'}, 0}, {0x00480013, 0x0106D113, {'U', 'S'}, 0},
    {0x00480014, 0x0106E41A, {'F', 'L'}, 0}, {0x00480015, 0x0106FE21, {'U', 'S'}, 0}, {0x00480100, 0x01071F1B, {'S', 'Q'}, 0},
    {0x00480102, 0x01073A15, {'D', 'S'}, 0}, {0x00480105, 0x01074F13, {'S', 'Q'}, 0}, {0x00480106, 0x01076215, {'S', 'H'}, 0},
    {0x00480107, 0x01077716, {'S', 'T'}, 0}, {0x00480108, 0x01078D1D, {'S', 'Q'}, 0}, {0x00480110, 0x0107AA19, {'S', 'Q'}, 0},
    {0x00480111, 0x0107C312, {'D', 'S'}, 0}, {0x00480112, 0x0107D512, {'D', 'S'}, 0}, {0x00480113, 0x0107E71E, {'D', 'S'}, 0},
    {0x00480120, 0x0108051F, {'S', 'Q'}, 0}, {0x00480200, 0x01082429, {'S', 'Q'}, 0}, {0x00480201, 0x01084D28, {'U', 'S'}, 0},
    {0x00480202, 0x0108752C, {'U', 'S'}, 0}, {0x00480207, 0x0108A121, {'S', 'Q'}, 0}, {0x0048021A, 0x0108C21A, {'S', 'Q'}, 0},
    {0x0048021E, 0x0108DC25, {'S', 'L'}, 0}, {0x0048021F, 0x01090122, {'S', 'L'}, 0}, {0x00480301, 0x01092319, {'C', 'S'}, 0},
    {0x00480302, 0x01093C14, {'U', 'L'}, 0}, {0x00480303, 0x0109501B, {'U', 'L'}, 0}, {0x00500004, 0x01096B10, {'C', 'S'}, 0},
    {0x00500010, 0x01097B0E, {'S', 'Q'}, 0}, {0x00500012, 0x01098922, {'S', 'Q'}, 0}, {0x00500013, 0x0109AB1B, {'F', 'D'}, 0},
    {0x00500014, 0x0109C60C, {'D', 'S'}, 0}, {0x00500015, 0x0109D217, {'F', 'D'}, 0}, {0x00500016, 0x0109E90E, {'D', 'S'}, 0},
    {0x00500017, 0x0109F713, {'C', 'S'}, 0}, {0x00500018, 0x010A0A0C, {'D', 'S'}, 0}, {0x00500019, 0x010A1613, {'D', 'S'}, 0},
    {0x0050001A, 0x010A291A, {'C', 'S'}, 0}, {0x0050001B, 0x010A4314, {'L', 'O'}, 0}, {0x0050001C, 0x010A5718, {'F', 'D'}, 0},
    {0x0050001D, 0x010A6F1A, {'F', 'D'}, 0}, {0x0050001E, 0x010A891D, {'L', 'O'}, 0}, {0x00500020, 0x010AA611, {'L', 'O'}, 0},
    {0x00500021, 0x010AB715, {'S', 'T'}, 0}, {0x00520001, 0x010ACC26, {'F', 'L'}, 0}, {0x00520002, 0x010AF210, {'F', 'D'}, 0},
    {0x00520003, 0x010B020C, {'F', 'D'}, 0}, {0x00520004, 0x010B0E18, {'F', 'D'}, 0}, {0x00520006, 0x010B2614, {'C', 'S'}, 0},
    {0x00520007, 0x010B3A1A, {'F', 'D'}, 0}, {0x00520008, 0x010B540F, {'F', 'D'}, 0}, {0x00520009, 0x010B630C, {'F', 'D'}, 0},
    {0x00520011, 0x010B6F09, {'F', 'D'}, 0}, {0x00520012, 0x010B780E, {'U', 'S'}, 0}, {0x00520013, 0x010B8616, {'F', 'D'}, 0},
    {0x00520014, 0x010B9C11, {'F', 'D'}, 0}, {0x00520016, 0x010BAD20, {'S', 'Q'}, 0}, {0x00520025, 0x010BCD21, {'S', 'Q'}, 0},
    {0x00520026, 0x010BEE11, {'C', 'S'}, 0}, {0x00520027, 0x010BFF21, {'S', 'Q'}, 0}, {0x00520028, 0x010C2021, {'F', 'D'}, 0},
    {0x00520029, 0x010C4124, {'S', 'Q'}, 0}, {0x00520030, 0x010C6514, {'S', 'S'}, 0}, {0x00520031, 0x010C791B, {'C', 'S'}, 0},
    {0x00520033, 0x010C9410, {'F', 'D'}, 0}, {0x00520034, 0x010CA412, {'F', 'D'}, 0}, {0x00520036, 0x010CB60D, {'U', 'S'}, 0},
    {0x00520038, 0x010CC314, {'U', 'S'}, 0}, {0x00520039, 0x010CD711, {'C', 'S'}, 0}, {0x0052003A, 0x010CE816, {'C', 'S'}, 0},
    {0x00540010, 0x010CFE12, {'U', 'S'}, 0}, {0x00540011, 0x010D1015, {'U', 'S'}, 0}, {0x00540012, 0x010D251F, {'S', 'Q'}, 0},
    {0x00540013, 0x010D4419, {'S', 'Q'}, 0}, {0x00540014, 0x010D5D16, {'D', 'S'}, 0}, {0x00540015, 0x010D7316, {'D', 'S'}, 0},
    {0x00540016, 0x010D8926, {'S', 'Q'}, 0}, {0x00540017, 0x010DAF15, {'I', 'S'}, 0}, {0x00540018, 0x010DC410, {'S', 'H'}, 0},
    {0x00540020, 0x010DD40E, {'U', 'S'}, 0}, {0x00540021, 0x010DE211, {'U', 'S'}, 0}, {0x00540022, 0x010DF31B, {'S', 'Q'}, 0},
    {0x00540030, 0x010E0E0B, {'U', 'S'}, 0}, {0x00540031, 0x010E190E, {'U', 'S'}, 0}, {0x00540032, 0x010E2718, {'S', 'Q'}, 0},
    {0x00540033, 0x010E3F15, {'U', 'S'}, 0}, {0x00540036, 0x010E540A, {'I', 'S'}, 0}, {0x00540038, 0x010E5E12, {'I', 'S'}, 0},
    {0x00540039, 0x010E7010, {'C', 'S'}, 0}, {0x00540050, 0x010E800E, {'U', 'S'}, 0}, {0x00540051, 0x010E8E11, {'U', 'S'}, 0},
    {0x00540052, 0x010E9F1B, {'S', 'Q'}, 0}, {0x00540053, 0x010EBA18, {'U', 'S'}, 0}, {0x00540060, 0x010ED210, {'U', 'S'}, 0},
    {0x00540061, 0x010EE213, {'U', 'S'}, 0}, {0x00540062, 0x010EF518, {'S', 'Q'}, 0}, {0x00540063, 0x010F0D17, {'S', 'Q'}, 0},
    {0x00540070, 0x010F240E, {'U', 'S'}, 0}, {0x00540071, 0x010F3211, {'U', 'S'}, 0}, {0x00540072, 0x010F431B, {'S', 'Q'}, 0},
    {0x00540073, 0x010F5E0C, {'D', 'S'}, 0}, {0x00540080, 0x010F6A0B, {'U', 'S'}, 0}, {0x00540081, 0x010F750E, {'U', 'S'}, 0},
    {0x00540090, 0x010F8311, {'U', 'S'}, 0}, {0x00540100, 0x010F940F, {'U', 'S'}, 0}, {0x00540101, 0x010FA312, {'U', 'S'}, 0},
    {0x00540200, 0x010FB50A, {'D', 'S'}, 0}, {0x00540202, 0x010FBF14, {'C', 'S'}, 0}, {0x00540210, 0x010FD30D, {'I', 'S'}, 0},
    {0x00540211, 0x010FE017, {'U', 'S'}, 0}, {0x00540220, 0x010FF710, {'S', 'Q'}, 0}, {0x00540222, 0x01100718, {'S', 'Q'}, 0},
    {0x00540300, 0x01101F18, {'S', 'Q'}, 0}, {0x00540302, 0x0110371F, {'S', 'Q'}, 0}, {0x00540304, 0x0110561F, {'S', 'Q'}, 0},
    {0x00540306, 0x01107517, {'S', 'Q'}, 0}, {0x00540308, 0x01108C12, {'U', 'S'}, 0}, {0x00540400, 0x01109E07, {'S', 'H'}, 0},
    {0x00540410, 0x0110A51E, {'S', 'Q'}, 0}, {0x00540412, 0x0110C326, {'S', 'Q'}, 0}, {0x00540414, 0x0110E925, {'S', 'Q'}, 0},
    {0x00540500, 0x01110E19, {'C', 'S'}, 0}, {0x00540501, 0x01112718, {'C', 'S'}, 0}, {0x00541000, 0x01113F0A, {'C', 'S'}, 0},
    {0x00541001, 0x01114905, {'C', 'S'}, 0}, {0x00541002, 0x01114E0C, {'C', 'S'}, 0}, {0x00541004, 0x01115A12, {'C', 'S'}, 0},
    {0x00541006, 0x01116C07, {'C', 'S'}, 0}, {0x00541100, 0x01117317, {'C', 'S'}, 0}, {0x00541101, 0x01118A1B, {'L', 'O'}, 0},
    {0x00541102, 0x0111A50F, {'C', 'S'}, 0}, {0x00541103, 0x0111B414, {'L', 'O'}, 0}, {0x00541104, 0x0111C81B, {'L', 'O'}, 0},
    {0x00541105, 0x0111E317, {'L', 'O'}, 0}, {0x00541200, 0x0111FA0F, {'D', 'S'}, 0}, {0x00541201, 0x01120909, {'I', 'S'}, 0},
    {0x00541202, 0x0112120E, {'I', 'S'}, 0}, {0x00541203, 0x01122013, {'D', 'S'}, 0}, {0x00541210, 0x01123316, {'D', 'S'}, 0},
    {0x00541220, 0x01124913, {'C', 'S'}, 0}, {0x00541300, 0x01125C12, {'D', 'S'}, 0}, {0x00541310, 0x01126E1F, {'I', 'S'}, 0},
    {0x00541311, 0x01128D1A, {'I', 'S'}, 0}, {0x00541320, 0x0112A716, {'D', 'S'}, 0}, {0x00541321, 0x0112BD0B, {'D', 'S'}, 0},
    {0x00541322, 0x0112C815, {'D', 'S'}, 0}, {0x00541323, 0x0112DD15, {'D', 'S'}, 0}, {0x00541324, 0x0112F20E, {'D', 'S'}, 0},
    {0x00541330, 0x0113000A, {'U', 'S'}, 0}, {0x00541400, 0x01130A16, {'C', 'S'}, 0}, {0x00541401, 0x0113201E, {'C', 'S'}, 0},
    {0x00603000, 0x01133E11, {'S', 'Q'}, 0}, {0x00603002, 0x01134F15, {'U', 'S'}, 0}, {0x00603004, 0x01136416, {'x', 's'}, 0},
    {0x00603006, 0x01137A15, {'x', 's'}, 0}, {0x00603008, 0x01138F11, {'U', 'S'}, 0}, {0x00603010, 0x0113A014, {'L', 'O'}, 0},
    {0x00603020, 0x0113B40D, {'U', 'L'}, 0}, {0x00620001, 0x0113C110, {'C', 'S'}, 0}, {0x00620002, 0x0113D10F, {'S', 'Q'}, 0},
    {0x00620003, 0x0113E025, {'S', 'Q'}, 0}, {0x00620004, 0x0114050D, {'U', 'S'}, 0}, {0x00620005, 0x0114120C, {'L', 'O'}, 0},
    {0x00620006, 0x01141E12, {'S', 'T'}, 0}, {0x00620007, 0x0114302B, {'S', 'Q'}, 0}, {0x00620008, 0x01145B14, {'C', 'S'}, 0},
    {0x00620009, 0x01146F14, {'L', 'O'}, 0}, {0x0062000A, 0x0114831D, {'S', 'Q'}, 0}, {0x0062000B, 0x0114A017, {'U', 'S'}, 0},
    {0x0062000C, 0x0114B720, {'U', 'S'}, 0}, {0x0062000D, 0x0114D71D, {'U', 'S'}, 0}, {0x0062000E, 0x0114F416, {'U', 'S'}, 0},
    {0x0062000F, 0x01150A21, {'S', 'Q'}, 0}, {0x00620010, 0x01152B1A, {'C', 'S'}, 0}, {0x00620011, 0x01154529, {'S', 'Q'}, 0},
    {0x00620012, 0x01156E14, {'S', 'Q'}, 0}, {0x00620013, 0x0115820F, {'C', 'S'}, 0}, {0x00620020, 0x0115910A, {'U', 'T'}, 0},
    {0x00620021, 0x01159B0B, {'U', 'I'}, 0}, {0x00640002, 0x0115A61E, {'S', 'Q'}, 0}, {0x00640003, 0x0115C419, {'U', 'I'}, 0},
    {0x00640005, 0x0115DD22, {'S', 'Q'}, 0}, {0x00640007, 0x0115FF0E, {'U', 'L'}, 0}, {0x00640008, 0x01160D0E, {'F', 'D'}, 0},
    {0x00640009, 0x01161B0E, {'O', 'F'}, 0}, {0x0064000F, 0x01162928, {'S', 'Q'}, 0}, {0x00640010, 0x01165129, {'S', 'Q'}, 0},
    {0x00660001, 0x01167A10, {'U', 'L'}, 0}, {0x00660002, 0x01168A0F, {'S', 'Q'}, 0}, {0x00660003, 0x0116990D, {'U', 'L'}, 0},
    {0x00660004, 0x0116A60F, {'L', 'T'}, 0}, {0x00660009, 0x0116B511, {'C', 'S'}, 0}, {0x0066000A, 0x0116C616, {'F', 'L'}, 0},
    {0x0066000B, 0x0116DC1C, {'L', 'O'}, 0}, {0x0066000C, 0x0116F81E, {'F', 'L'}, 0}, {0x0066000D, 0x0117161B, {'C', 'S'}, 0},
    {0x0066000E, 0x0117310C, {'C', 'S'}, 0}, {0x00660010, 0x01173D08, {'C', 'S'}, 0}, {0x00660011, 0x01174515, {'S', 'Q'}, 0},
    {0x00660012, 0x01175A1C, {'S', 'Q'}, 0}, {0x00660013, 0x0117761D, {'S', 'Q'}, 0}, {0x00660015, 0x01179315, {'U', 'L'}, 0},
    {0x00660016, 0x0117A814, {'O', 'F'}, 0}, {0x00660017, 0x0117BC15, {'F', 'L'}, 0}, {0x00660018, 0x0117D111, {'F', 'L'}, 0},
    {0x00660019, 0x0117E214, {'F', 'L'}, 0}, {0x0066001A, 0x0117F61C, {'F', 'L'}, 0}, {0x0066001B, 0x0118120E, {'F', 'L'}, 0},
    {0x0066001C, 0x01182010, {'F', 'L'}, 0}, {0x0066001E, 0x0118300F, {'U', 'L'}, 0}, {0x0066001F, 0x01183F14, {'U', 'S'}, 0},
    {0x00660020, 0x0118530E, {'F', 'L'}, 0}, {0x00660021, 0x01186114, {'O', 'F'}, 0}, {0x00660022, 0x0118751A, {'O', 'D'}, 0},
    {0x00660023, 0x01188F1E, {'O', 'W'}, 0}, {0x00660024, 0x0118AD1A, {'O', 'W'}, 0}, {0x00660025, 0x0118C71C, {'O', 'W'}, 0},
    {0x00660026, 0x0118E315, {'S', 'Q'}, 0}, {0x00660027, 0x0118F813, {'S', 'Q'}, 0}, {0x00660028, 0x01190B0C, {'S', 'Q'}, 0},
    {0x00660029, 0x0119171F, {'O', 'W'}, 0}, {0x0066002A, 0x0119360C, {'U', 'L'}, 0}, {0x0066002B, 0x01194219, {'S', 'Q'}, 0},
    {0x0066002C, 0x01195B17, {'U', 'L'}, 0}, {0x0066002D, 0x01197237, {'S', 'Q'}, 0}, {0x0066002E, 0x0119A924, {'S', 'Q'}, 0},
    {0x0066002F, 0x0119CD1B, {'S', 'Q'}, 0}, {0x00660030, 0x0119E819, {'S', 'Q'}, 0}, {0x00660031, 0x011A0110, {'L', 'O'}, 0},
    {0x00660032, 0x011A1113, {'L', 'T'}, 0}, {0x00660034, 0x011A240D, {'S', 'Q'}, 0}, {0x00660035, 0x011A3130, {'S', 'Q'}, 0},
    {0x00660036, 0x011A610D, {'L', 'O'}, 0}, {0x00660037, 0x011A6E16, {'F', 'L'}, 0}, {0x00660038, 0x011A8418, {'F', 'L'}, 0},
    {0x00660040, 0x011A9C1B, {'O', 'L'}, 0}, {0x00660041, 0x011AB71A, {'O', 'L'}, 0}, {0x00660042, 0x011AD116, {'O', 'L'}, 0},
    {0x00660043, 0x011AE718, {'O', 'L'}, 0}, {0x00660101, 0x011AFF10, {'S', 'Q'}, 0}, {0x00660102, 0x011B0F0D, {'S', 'Q'}, 0},
    {0x00660103, 0x011B1C21, {'O', 'W'}, 0}, {0x00660104, 0x011B3D27, {'S', 'Q'}, 0}, {0x00660105, 0x011B640E, {'U', 'L'}, 0},
    {0x00660106, 0x011B720D, {'L', 'O'}, 0}, {0x00660107, 0x011B7F13, {'U', 'T'}, 0}, {0x00660108, 0x011B9222, {'S', 'Q'}, 0},
    {0x00660121, 0x011BB414, {'S', 'Q'}, 0}, {0x00660124, 0x011BC81A, {'S', 'Q'}, 0}, {0x00660125, 0x011BE213, {'O', 'F'}, 0},
    {0x00660129, 0x011BF513, {'O', 'L'}, 0}, {0x00660130, 0x011C0817, {'S', 'Q'}, 0}, {0x00660132, 0x011C1F19, {'S', 'Q'}, 0},
    {0x00660133, 0x011C3820, {'S', 'Q'}, 0}, {0x00660134, 0x011C581A, {'S', 'Q'}, 0}, {0x00686210, 0x011C720B, {'L', 'O'}, 0},
    {0x00686221, 0x011C7D16, {'L', 'O'}, 0}, {0x00686222, 0x011C931F, {'S', 'Q'}, 0}, {0x00686223, 0x011CB20B, {'C', 'S'}, 0},
    {0x00686224, 0x011CBD21, {'S', 'Q'}, 0}, {0x00686225, 0x011CDE1F, {'S', 'Q'}, 0}, {0x00686226, 0x011CFD11, {'D', 'T'}, 0},
    {0x00686230, 0x011D0E1C, {'S', 'Q'}, 0}, {0x00686260, 0x011D2A23, {'S', 'Q'}, 0}, {0x00686265, 0x011D4D24, {'S', 'Q'}, 0},
    {0x00686270, 0x011D7118, {'D', 'T'}, 0}, {0x00686280, 0x011D8912, {'S', 'T'}, 0}, {0x006862A0, 0x011D9B28, {'S', 'Q'}, 0},
    {0x006862A5, 0x011DC31F, {'F', 'D'}, 0}, {0x006862C0, 0x011DE214, {'S', 'Q'}, 0}, {0x006862D0, 0x011DF60E, {'U', 'S'}, 0},
    {0x006862D5, 0x011E0411, {'L', 'O'}, 0}, {0x006862E0, 0x011E151B, {'S', 'Q'}, 0}, {0x006862F0, 0x011E3023, {'S', 'Q'}, 0},
    {0x006862F2, 0x011E5313, {'F', 'D'}, 0}, {0x00686300, 0x011E660C, {'O', 'B'}, 0}, {0x00686310, 0x011E7214, {'U', 'S'}, 0},
    {0x00686320, 0x011E860F, {'S', 'Q'}, 0}, {0x00686330, 0x011E950D, {'U', 'S'}, 0}, {0x00686340, 0x011EA20C, {'L', 'O'}, 0},
    {0x00686345, 0x011EAE12, {'S', 'T'}, 0}, {0x00686346, 0x011EC018, {'F', 'D'}, 0}, {0x00686347, 0x011ED811, {'F', 'D'}, 0},
    {0x00686350, 0x011EE923, {'U', 'S'}, 0}, {0x00686360, 0x011F0C1F, {'S', 'Q'}, 0}, {0x00686380, 0x011F2B11, {'L', 'O'}, 0},
    {0x00686390, 0x011F3C19, {'F', 'D'}, 0}, {0x006863A0, 0x011F5515, {'S', 'Q'}, 0}, {0x006863A4, 0x011F6A1C, {'S', 'Q'}, 0},
    {0x006863A8, 0x011F8617, {'S', 'Q'}, 0}, {0x006863AC, 0x011F9D1A, {'S', 'Q'}, 0}, {0x006863B0, 0x011FB719, {'S', 'Q'}, 0},
    {0x006863C0, 0x011FD012, {'U', 'S'}, 0}, {0x006863D0, 0x011FE215, {'L', 'O'}, 0}, {0x006863E0, 0x011FF715, {'S', 'Q'}, 0},
    {0x006863F0, 0x01200C0F, {'U', 'S'}, 0}, {0x00686400, 0x01201B24, {'S', 'Q'}, 0}, {0x00686410, 0x01203F11, {'U', 'S'}, 0},
    {0x00686420, 0x01205013, {'C', 'S'}, 0}, {0x00686430, 0x01206324, {'S', 'Q'}, 0}, {0x00686440, 0x01208718, {'U', 'S'}, 0},
    {0x00686450, 0x01209F0F, {'F', 'D'}, 0}, {0x00686460, 0x0120AE0E, {'F', 'D'}, 0}, {0x00686470, 0x0120BC1B, {'S', 'Q'}, 0},
    {0x00686490, 0x0120D719, {'F', 'D'}, 0}, {0x006864A0, 0x0120F00E, {'F', 'D'}, 0}, {0x006864C0, 0x0120FE11, {'F', 'D'}, 0},
    {0x006864D0, 0x01210F10, {'F', 'D'}, 0}, {0x006864F0, 0x01211F17, {'F', 'D'}, 0}, {0x00686500, 0x0121361D, {'S', 'Q'}, 0},
    {0x00686510, 0x0121531C, {'S', 'Q'}, 0}, {0x00686520, 0x01216F1D, {'S', 'Q'}, 0}, {0x00686530, 0x01218C12, {'U', 'S'}, 0},
    {0x00686540, 0x01219E1B, {'L', 'O'}, 0}, {0x00686545, 0x0121B92A, {'S', 'Q'}, 0}, {0x00686550, 0x0121E31C, {'S', 'Q'}, 0},
    {0x00686560, 0x0121FF14, {'F', 'D'}, 0}, {0x00686590, 0x01221316, {'F', 'D'}, 0}, {0x006865A0, 0x0122291B, {'S', 'Q'}, 0},
    {0x006865B0, 0x01224413, {'F', 'D'}, 0}, {0x006865D0, 0x01225715, {'F', 'D'}, 0}, {0x006865E0, 0x01226C1C, {'S', 'Q'}, 0},
    {0x006865F0, 0x01228815, {'F', 'D'}, 0}, {0x00686610, 0x01229D11, {'F', 'D'}, 0}, {0x00686620, 0x0122AE11, {'F', 'D'}, 0},
    {0x00687001, 0x0122BF11, {'C', 'S'}, 0}, {0x00687002, 0x0122D00E, {'C', 'S'}, 0}, {0x00687003, 0x0122DE16, {'S', 'Q'}, 0},
    {0x00687004, 0x0122F40D, {'U', 'I'}, 0}, {0x00687005, 0x0123012E, {'U', 'R'}, 0}, {0x006A0001, 0x01232F18, {'C', 'S'}, 0},
    {0x006A0002, 0x01234717, {'S', 'Q'}, 0}, {0x006A0003, 0x01235E12, {'U', 'I'}, 0}, {0x006A0005, 0x01237014, {'L', 'O'}, 0},
    {0x006A0006, 0x0123841A, {'U', 'T'}, 0}, {0x006A0007, 0x01239E1D, {'C', 'S'}, 0}, {0x006A0008, 0x0123BB2E, {'S', 'Q'}, 0},
    {0x006A0009, 0x0123E926, {'S', 'Q'}, 0}, {0x006A000A, 0x01240F22, {'S', 'Q'}, 0}, {0x006A000B, 0x0124312A, {'S', 'Q'}, 0},
    {0x006A000C, 0x01245B13, {'U', 'L'}, 0}, {0x006A000D, 0x01246E22, {'C', 'S'}, 0}, {0x006A000E, 0x0124901F, {'S', 'H'}, 0},
    {0x006A000F, 0x0124AF1D, {'C', 'S'}, 0}, {0x006A0010, 0x0124CC16, {'F', 'D'}, 0}, {0x006A0011, 0x0124E213, {'O', 'L'}, 0},
    {0x00700001, 0x0124F519, {'S', 'Q'}, 0}, {0x00700002, 0x01250E0C, {'C', 'S'}, 0}, {0x00700003, 0x01251A1A, {'C', 'S'}, 0},
    {0x00700004, 0x0125341A, {'C', 'S'}, 0}, {0x00700005, 0x01254E16, {'C', 'S'}, 0}, {0x00700006, 0x01256414, {'S', 'T'}, 0},
    {0x00700008, 0x01257812, {'S', 'Q'}, 0}, {0x00700009, 0x01258A15, {'S', 'Q'}, 0}, {0x00700010, 0x01259F1C, {'F', 'L'}, 0},
    {0x00700011, 0x0125BB20, {'F', 'L'}, 0}, {0x00700012, 0x0125DB26, {'C', 'S'}, 0}, {0x00700014, 0x0126010B, {'F', 'L'}, 0},
    {0x00700015, 0x01260C15, {'C', 'S'}, 0}, {0x00700020, 0x01262111, {'U', 'S'}, 0}, {0x00700021, 0x01263215, {'U', 'S'}, 0},
    {0x00700022, 0x0126470B, {'F', 'L'}, 0}, {0x00700023, 0x0126520B, {'C', 'S'}, 0}, {0x00700024, 0x01265D0D, {'C', 'S'}, 0},
    {0x00700040, 0x01266A1C, {'I', 'S'}, 0}, {0x00700041, 0x01268613, {'C', 'S'}, 0}, {0x00700042, 0x0126990D, {'U', 'S'}, 0},
    {0x00700050, 0x0126A62B, {'U', 'S'}, 0}, {0x00700051, 0x0126D12F, {'U', 'S'}, 0}, {0x00700052, 0x0127001E, {'S', 'L'}, 0},
    {0x00700053, 0x01271E22, {'S', 'L'}, 0}, {0x0070005A, 0x0127401E, {'S', 'Q'}, 0}, {0x00700060, 0x01275E14, {'S', 'Q'}, 0},
    {0x00700062, 0x01277211, {'I', 'S'}, 0}, {0x00700066, 0x0127832C, {'U', 'S'}, 0}, {0x00700067, 0x0127AF2E, {'U', 'S'}, 0},
    {0x00700068, 0x0127DD17, {'L', 'O'}, 0}, {0x00700080, 0x0127F40C, {'C', 'S'}, 0}, {0x00700081, 0x01280012, {'L', 'O'}, 0},
    {0x00700082, 0x01281218, {'D', 'A'}, 0}, {0x00700083, 0x01282A18, {'T', 'M'}, 0}, {0x00700084, 0x01284212, {'P', 'N'}, 0},
    {0x00700086, 0x01285428, {'S', 'Q'}, 0}, {0x00700087, 0x01287C23, {'S', 'Q'}, 0}, {0x00700100, 0x01289F14, {'C', 'S'}, 0},
    {0x00700101, 0x0128B318, {'D', 'S'}, 0}, {0x00700102, 0x0128CB1C, {'I', 'S'}, 0}, {0x00700103, 0x0128E723, {'F', 'L'}, 0},
    {0x00700207, 0x01290A11, {'L', 'O'}, 0}, {0x00700208, 0x01291B17, {'S', 'T'}, 0}, {0x00700209, 0x01293217, {'S', 'Q'}, 0},
    {0x00700226, 0x01294919, {'U', 'L'}, 0}, {0x00700227, 0x01296208, {'L', 'O'}, 0}, {0x00700228, 0x01296A0C, {'C', 'S'}, 0},
    {0x00700229, 0x0129760B, {'L', 'O'}, 0}, {0x00700230, 0x0129810D, {'F', 'D'}, 0}, {0x00700231, 0x01298E11, {'S', 'Q'}, 0},
    {0x00700232, 0x01299F11, {'S', 'Q'}, 0}, {0x00700233, 0x0129B011, {'S', 'Q'}, 0}, {0x00700234, 0x0129C114, {'S', 'Q'}, 0},
    {0x00700241, 0x0129D514, {'U', 'S'}, 0}, {0x00700242, 0x0129E913, {'C', 'S'}, 0}, {0x00700243, 0x0129FC11, {'C', 'S'}, 0},
    {0x00700244, 0x012A0D0B, {'C', 'S'}, 0}, {0x00700245, 0x012A180D, {'F', 'L'}, 0}, {0x00700246, 0x012A250D, {'F', 'L'}, 0},
    {0x00700247, 0x012A3216, {'U', 'S'}, 0}, {0x00700248, 0x012A480A, {'C', 'S'}, 0}, {0x00700249, 0x012A5204, {'C', 'S'}, 0},
    {0x00700250, 0x012A5606, {'C', 'S'}, 0}, {0x00700251, 0x012A5C19, {'U', 'S'}, 0}, {0x00700252, 0x012A751A, {'U', 'S'}, 0},
    {0x00700253, 0x012A8F0D, {'F', 'L'}, 0}, {0x00700254, 0x012A9C10, {'C', 'S'}, 0}, {0x00700255, 0x012AAC0B, {'U', 'L'}, 0},
    {0x00700256, 0x012AB70B, {'O', 'B'}, 0}, {0x00700257, 0x012AC208, {'C', 'S'}, 0}, {0x00700258, 0x012ACA0D, {'F', 'L'}, 0},
    {0x00700261, 0x012AD709, {'F', 'L'}, 0}, {0x00700262, 0x012AE014, {'F', 'L'}, 0}, {0x00700273, 0x012AF40D, {'F', 'L'}, 0},
    {0x00700274, 0x012B010D, {'C', 'S'}, 0}, {0x00700278, 0x012B0E0D, {'C', 'S'}, 0}, {0x00700279, 0x012B1B12, {'C', 'S'}, 0},
    {0x00700282, 0x012B2D14, {'C', 'S'}, 0}, {0x00700284, 0x012B4110, {'F', 'L'}, 0}, {0x00700285, 0x012B5111, {'F', 'L'}, 0},
    {0x00700287, 0x012B6212, {'S', 'Q'}, 0}, {0x00700288, 0x012B740C, {'F', 'L'}, 0}, {0x00700289, 0x012B8009, {'S', 'H'}, 0},
    {0x00700294, 0x012B8913, {'C', 'S'}, 0}, {0x00700295, 0x012B9C0E, {'U', 'L'}, 0}, {0x00700306, 0x012BAA09, {'C', 'S'}, 0},
    {0x00700308, 0x012BB314, {'S', 'Q'}, 0}, {0x00700309, 0x012BC71A, {'S', 'Q'}, 0}, {0x0070030A, 0x012BE10E, {'S', 'Q'}, 0},
    {0x0070030B, 0x012BEF3F, {'F', 'D'}, 0}, {0x0070030C, 0x012C2E28, {'C', 'S'}, 0}, {0x0070030D, 0x012C561C, {'S', 'Q'}, 0},
    {0x0070030F, 0x012C7213, {'S', 'T'}, 0}, {0x00700310, 0x012C8512, {'S', 'H'}, 0}, {0x00700311, 0x012C971E, {'S', 'Q'}, 0},
    {0x00700312, 0x012CB518, {'F', 'D'}, 0}, {0x00700314, 0x012CCD15, {'S', 'Q'}, 0}, {0x00700318, 0x012CE21E, {'S', 'Q'}, 0},
    {0x0070031A, 0x012D000B, {'U', 'I'}, 0}, {0x0070031B, 0x012D0B15, {'U', 'I'}, 0}, {0x0070031C, 0x012D2013, {'S', 'Q'}, 0},
    {0x0070031E, 0x012D3310, {'S', 'Q'}, 0}, {0x0070031F, 0x012D4325, {'S', 'Q'}, 0}, {0x00700401, 0x012D6829, {'U', 'S'}, 0},
    {0x00700402, 0x012D9110, {'S', 'Q'}, 0}, {0x00700403, 0x012DA10F, {'F', 'L'}, 0}, {0x00700404, 0x012DB025, {'S', 'Q'}, 0},
    {0x00700405, 0x012DD510, {'C', 'S'}, 0}, {0x00701101, 0x012DE520, {'U', 'I'}, 0}, {0x00701102, 0x012E0521, {'U', 'I'}, 0},
    {0x00701103, 0x012E2621, {'U', 'S'}, 0}, {0x00701104, 0x012E471E, {'S', 'Q'}, 0}, {0x00701201, 0x012E6528, {'S', 'Q'}, 0},
    {0x00701202, 0x012E8D15, {'C', 'S'}, 0}, {0x00701203, 0x012EA21A, {'U', 'S'}, 0}, {0x00701204, 0x012EBC04, {'C', 'S'}, 0},
    {0x00701205, 0x012EC01A, {'U', 'S'}, 0}, {0x00701206, 0x012EDA19, {'C', 'S'}, 0}, {0x00701207, 0x012EF321, {'U', 'S'}, 0},
    {0x00701208, 0x012F1413, {'C', 'S'}, 0}, {0x00701209, 0x012F2721, {'U', 'I'}, 0}, {0x0070120A, 0x012F4826, {'S', 'Q'}, 0},
    {0x0070120B, 0x012F6E0A, {'C', 'S'}, 0}, {0x0070120C, 0x012F7820, {'U', 'S'}, 0}, {0x0070120D, 0x012F980F, {'C', 'S'}, 0},
    {0x00701301, 0x012FA716, {'S', 'Q'}, 0}, {0x00701302, 0x012FBD14, {'C', 'S'}, 0}, {0x00701303, 0x012FD10F, {'F', 'D'}, 0},
    {0x00701304, 0x012FE01C, {'S', 'Q'}, 0}, {0x00701305, 0x012FFC05, {'F', 'D'}, 0}, {0x00701306, 0x0130010B, {'F', 'D'}, 0},
    {0x00701309, 0x01300C1B, {'U', 'S'}, 0}, {0x00701501, 0x0130271E, {'C', 'S'}, 0}, {0x00701502, 0x01304510, {'C', 'S'}, 0},
    {0x00701503, 0x01305510, {'F', 'D'}, 0}, {0x00701505, 0x01306514, {'F', 'D'}, 0}, {0x00701507, 0x01307915, {'F', 'D'}, 0},
    {0x00701508, 0x01308E0C, {'F', 'D'}, 0}, {0x0070150C, 0x01309A1D, {'U', 'L'}, 0}, {0x0070150D, 0x0130B715, {'O', 'D'}, 0},
    {0x00701511, 0x0130CC16, {'F', 'D'}, 0}, {0x00701512, 0x0130E20D, {'F', 'D'}, 0}, {0x00701602, 0x0130EF10, {'C', 'S'}, 0},
    {0x00701603, 0x0130FF11, {'F', 'D'}, 0}, {0x00701604, 0x01311014, {'F', 'D'}, 0}, {0x00701605, 0x01312414, {'F', 'D'}, 0},
    {0x00701606, 0x01313811, {'F', 'D'}, 0}, {0x00701607, 0x01314910, {'F', 'D'}, 0}, {0x00701701, 0x0131590C, {'C', 'S'}, 0},
    {0x00701702, 0x0131651A, {'F', 'D'}, 0}, {0x00701703, 0x01317F0E, {'F', 'D'}, 0}, {0x00701704, 0x01318D1A, {'F', 'D'}, 0},
    {0x00701705, 0x0131A71B, {'F', 'D'}, 0}, {0x00701706, 0x0131C209, {'F', 'D'}, 0}, {0x00701801, 0x0131CB30, {'S', 'Q'}, 0},
    {0x00701802, 0x0131FB0D, {'C', 'S'}, 0}, {0x00701803, 0x01320816, {'S', 'Q'}, 0}, {0x00701804, 0x01321E20, {'U', 'S'}, 0},
    {0x00701805, 0x01323E2C, {'S', 'Q'}, 0}, {0x00701806, 0x01326A21, {'S', 'Q'}, 0}, {0x00701807, 0x01328B1E, {'U', 'S'}, 0},
    {0x00701808, 0x0132A918, {'O', 'B'}, 0}, {0x00701901, 0x0132C11C, {'S', 'Q'}, 0}, {0x00701903, 0x0132DD23, {'S', 'Q'}, 0},
    {0x00701904, 0x01330015, {'U', 'I'}, 0}, {0x00701905, 0x0133152D, {'S', 'Q'}, 0}, {0x00701907, 0x01334212, {'C', 'S'}, 0},
    {0x00701A01, 0x0133541A, {'C', 'S'}, 0}, {0x00701A03, 0x01336E18, {'F', 'D'}, 0}, {0x00701A04, 0x01338616, {'S', 'Q'}, 0},
    {0x00701A05, 0x01339C11, {'F', 'D'}, 0}, {0x00701A06, 0x0133AD0B, {'F', 'D'}, 0}, {0x00701A07, 0x0133B81B, {'O', 'D'}, 0},
    {0x00701A08, 0x0133D314, {'S', 'Q'}, 0}, {0x00701A09, 0x0133E71F, {'L', 'O'}, 0}, {0x00701B01, 0x01340618, {'S', 'Q'}, 0},
    {0x00701B02, 0x01341E13, {'U', 'S'}, 0}, {0x00701B03, 0x0134311C, {'S', 'Q'}, 0}, {0x00701B04, 0x01344D17, {'S', 'Q'}, 0},
    {0x00701B06, 0x0134640C, {'C', 'S'}, 0}, {0x00701B07, 0x01347012, {'C', 'S'}, 0}, {0x00701B08, 0x01348212, {'C', 'S'}, 0},
    {0x00701B11, 0x01349411, {'S', 'Q'}, 0}, {0x00701B12, 0x0134A516, {'S', 'Q'}, 0}, {0x00701B13, 0x0134BB0D, {'C', 'S'}, 0},
    {0x00701B14, 0x0134C80E, {'F', 'D'}, 0}, {0x00720002, 0x0134D613, {'S', 'H'}, 0}, {0x00720004, 0x0134E91A, {'L', 'O'}, 0},
    {0x00720006, 0x01350314, {'C', 'S'}, 0}, {0x00720008, 0x01351716, {'L', 'O'}, 0}, {0x0072000A, 0x01352D1F, {'D', 'T'}, 0},
    {0x0072000C, 0x01354C21, {'S', 'Q'}, 0}, {0x0072000E, 0x01356D2D, {'S', 'Q'}, 0}, {0x00720010, 0x01359A1C, {'L', 'O'}, 0},
    {0x00720012, 0x0135B61D, {'S', 'Q'}, 0}, {0x00720014, 0x0135D318, {'U', 'S'}, 0}, {0x00720020, 0x0135EB11, {'S', 'Q'}, 0},
    {0x00720022, 0x0135FC18, {'S', 'Q'}, 0}, {0x00720024, 0x01361419, {'C', 'S'}, 0}, {0x00720026, 0x01362D11, {'A', 'T'}, 0},
    {0x00720028, 0x01363E13, {'U', 'S'}, 0}, {0x00720030, 0x0136511A, {'S', 'Q'}, 0}, {0x00720032, 0x01366B0E, {'U', 'S'}, 0},
    {0x00720034, 0x01367918, {'C', 'S'}, 0}, {0x00720038, 0x0136910C, {'U', 'S'}, 0}, {0x0072003A, 0x01369D11, {'C', 'S'}, 0},
    {0x0072003C, 0x0136AE12, {'S', 'S'}, 0}, {0x0072003E, 0x0136C019, {'S', 'Q'}, 0}, {0x00720040, 0x0136D90D, {'L', 'O'}, 0},
    {0x00720050, 0x0136E613, {'C', 'S'}, 0}, {0x00720052, 0x0136F917, {'A', 'T'}, 0}, {0x00720054, 0x01371025, {'L', 'O'}, 0},
    {0x00720056, 0x0137351F, {'L', 'O'}, 0}, {0x0072005E, 0x0137540F, {'A', 'E'}, 0}, {0x0072005F, 0x0137630F, {'A', 'S'}, 0},
    {0x00720060, 0x0137720F, {'A', 'T'}, 0}, {0x00720061, 0x0137810F, {'D', 'A'}, 0}, {0x00720062, 0x0137900F, {'C', 'S'}, 0},
    {0x00720063, 0x01379F0F, {'D', 'T'}, 0}, {0x00720064, 0x0137AE0F, {'I', 'S'}, 0}, {0x00720065, 0x0137BD0F, {'O', 'B'}, 0},
    {0x00720066, 0x0137CC0F, {'L', 'O'}, 0}, {0x00720067, 0x0137DB0F, {'O', 'F'}, 0}, {0x00720068, 0x0137EA0F, {'L', 'T'}, 0},
    {0x00720069, 0x0137F90F, {'O', 'W'}, 0}, {0x0072006A, 0x0138080F, {'P', 'N'}, 0}, {0x0072006B, 0x0138170F, {'T', 'M'}, 0},
    {0x0072006C, 0x0138260F, {'S', 'H'}, 0}, {0x0072006D, 0x0138350F, {'U', 'N'}, 0}, {0x0072006E, 0x0138440F, {'S', 'T'}, 0},
    {0x0072006F, 0x0138530F, {'U', 'C'}, 0}, {0x00720070, 0x0138620F, {'U', 'T'}, 0}, {0x00720071, 0x0138710F, {'U', 'R'}, 0},
    {0x00720072, 0x0138800F, {'D', 'S'}, 0}, {0x00720073, 0x01388F0F, {'O', 'D'}, 0}, {0x00720074, 0x01389E0F, {'F', 'D'}, 0},
    {0x00720075, 0x0138AD0F, {'O', 'L'}, 0}, {0x00720076, 0x0138BC0F, {'F', 'L'}, 0}, {0x00720078, 0x0138CB0F, {'U', 'L'}, 0},
    {0x0072007A, 0x0138DA0F, {'U', 'S'}, 0}, {0x0072007C, 0x0138E90F, {'S', 'L'}, 0}, {0x0072007E, 0x0138F80F, {'S', 'S'}, 0},
    {0x0072007F, 0x0139070F, {'U', 'I'}, 0}, {0x00720080, 0x01391619, {'S', 'Q'}, 0}, {0x00720081, 0x01392F0F, {'O', 'V'}, 0},
    {0x00720082, 0x01393E0F, {'S', 'V'}, 0}, {0x00720083, 0x01394D0F, {'U', 'V'}, 0}, {0x00720100, 0x01395C0F, {'U', 'S'}, 0},
    {0x00720102, 0x01396B1F, {'S', 'Q'}, 0}, {0x00720104, 0x01398A16, {'U', 'S'}, 0}, {0x00720106, 0x0139A018, {'U', 'S'}, 0},
    {0x00720108, 0x0139B821, {'F', 'D'}, 0}, {0x0072010A, 0x0139D91E, {'U', 'S'}, 0}, {0x0072010C, 0x0139F71A, {'U', 'S'}, 0},
    {0x0072010E, 0x013A111D, {'U', 'S'}, 0}, {0x00720200, 0x013A2E13, {'S', 'Q'}, 0}, {0x00720202, 0x013A4110, {'U', 'S'}, 0},
    {0x00720203, 0x013A510F, {'L', 'O'}, 0}, {0x00720204, 0x013A601B, {'U', 'S'}, 0}, {0x00720206, 0x013A7B26, {'L', 'O'}, 0},
    {0x00720208, 0x013AA11A, {'C', 'S'}, 0}, {0x00720210, 0x013ABB1D, {'S', 'Q'}, 0}, {0x00720212, 0x013AD818, {'U', 'S'}, 0},
    {0x00720214, 0x013AF01B, {'S', 'Q'}, 0}, {0x00720216, 0x013B0B14, {'U', 'S'}, 0}, {0x00720218, 0x013B1F14, {'U', 'S'}, 0},
    {0x00720300, 0x013B3312, {'S', 'Q'}, 0}, {0x00720302, 0x013B450E, {'U', 'S'}, 0}, {0x00720304, 0x013B5312, {'C', 'S'}, 0},
    {0x00720306, 0x013B651F, {'U', 'S'}, 0}, {0x00720308, 0x013B841D, {'U', 'S'}, 0}, {0x00720310, 0x013BA117, {'C', 'S'}, 0},
    {0x00720312, 0x013BB817, {'C', 'S'}, 0}, {0x00720314, 0x013BCF19, {'U', 'S'}, 0}, {0x00720316, 0x013BE817, {'C', 'S'}, 0},
    {0x00720318, 0x013BFF19, {'U', 'S'}, 0}, {0x00720320, 0x013C1817, {'U', 'S'}, 0}, {0x00720330, 0x013C2F16, {'F', 'D'}, 0},
    {0x00720400, 0x013C4518, {'S', 'Q'}, 0}, {0x00720402, 0x013C5D10, {'C', 'S'}, 0}, {0x00720404, 0x013C6D19, {'C', 'S'}, 0},
    {0x00720406, 0x013C8610, {'C', 'S'}, 0}, {0x00720420, 0x013C9626, {'U', 'S'}, 0}, {0x00720421, 0x013CBC18, {'U', 'S'}, 0},
    {0x00720422, 0x013CD421, {'S', 'Q'}, 0}, {0x00720424, 0x013CF520, {'S', 'Q'}, 0}, {0x00720427, 0x013D151C, {'S', 'Q'}, 0},
    {0x00720430, 0x013D311F, {'S', 'Q'}, 0}, {0x00720432, 0x013D5018, {'U', 'S'}, 0}, {0x00720434, 0x013D6815, {'C', 'S'}, 0},
    {0x00720500, 0x013D7D15, {'C', 'S'}, 0}, {0x00720510, 0x013D9219, {'C', 'S'}, 0}, {0x00720512, 0x013DAB15, {'F', 'D'}, 0},
    {0x00720514, 0x013DC014, {'F', 'D'}, 0}, {0x00720516, 0x013DD429, {'C', 'S'}, 0}, {0x00720520, 0x013DFD13, {'C', 'S'}, 0},
    {0x00720600, 0x013E1019, {'S', 'Q'}, 0}, {0x00720602, 0x013E290E, {'C', 'S'}, 0}, {0x00720604, 0x013E3710, {'C', 'S'}, 0},
    {0x00720700, 0x013E471C, {'C', 'S'}, 0}, {0x00720702, 0x013E6307, {'C', 'S'}, 0}, {0x00720704, 0x013E6A0F, {'C', 'S'}, 0},
    {0x00720705, 0x013E792B, {'S', 'Q'}, 0}, {0x00720706, 0x013EA415, {'C', 'S'}, 0}, {0x00720710, 0x013EB915, {'C', 'S'}, 0},
    {0x00720712, 0x013ECE19, {'C', 'S'}, 0}, {0x00720714, 0x013EE71B, {'C', 'S'}, 0}, {0x00720716, 0x013F021D, {'C', 'S'}, 0},
    {0x00720717, 0x013F1F21, {'C', 'S'}, 0}, {0x00720718, 0x013F401F, {'C', 'S'}, 0}, {0x00740120, 0x013F5F19, {'F', 'D'}, 0},
    {0x00740121, 0x013F7817, {'F', 'D'}, 0}, {0x00741000, 0x013F8F12, {'C', 'S'}, 0}, {0x00741002, 0x013FA128, {'S', 'Q'}, 0},
    {0x00741004, 0x013FC915, {'D', 'S'}, 0}, {0x00741006, 0x013FDE20, {'S', 'T'}, 0}, {0x00741007, 0x013FFE27, {'S', 'Q'}, 0},
    {0x00741008, 0x01402526, {'S', 'Q'}, 0}, {0x0074100A, 0x01404B0A, {'U', 'R'}, 0}, {0x0074100C, 0x01405512, {'L', 'O'}, 0},
    {0x0074100E, 0x0140672E, {'S', 'Q'}, 0}, {0x00741020, 0x01409510, {'S', 'Q'}, 0}, {0x00741022, 0x0140A50C, {'C', 'S'}, 0},
    {0x00741024, 0x0140B11B, {'I', 'S'}, 0}, {0x00741025, 0x0140CC10, {'C', 'S'}, 0}, {0x00741026, 0x0140DC20, {'F', 'D'}, 0},
    {0x00741027, 0x0140FC24, {'F', 'D'}, 0}, {0x00741028, 0x0141201F, {'F', 'D'}, 0}, {0x0074102A, 0x01413F1B, {'F', 'D'}, 0},
    {0x0074102B, 0x01415A1E, {'F', 'D'}, 0}, {0x0074102C, 0x0141781A, {'F', 'D'}, 0}, {0x0074102D, 0x01419219, {'F', 'D'}, 0},
    {0x00741030, 0x0141AB21, {'S', 'Q'}, 0}, {0x00741032, 0x0141CC17, {'C', 'S'}, 0}, {0x00741034, 0x0141E312, {'C', 'S'}, 0},
    {0x00741036, 0x0141F516, {'C', 'S'}, 0}, {0x00741038, 0x01420B23, {'D', 'S'}, 0}, {0x0074103A, 0x01422E25, {'D', 'S'}, 0},
    {0x00741040, 0x0142531F, {'S', 'Q'}, 0}, {0x00741042, 0x01427222, {'S', 'Q'}, 0}, {0x00741044, 0x01429427, {'S', 'Q'}, 0},
    {0x00741046, 0x0142BB1E, {'S', 'Q'}, 0}, {0x00741048, 0x0142D918, {'S', 'Q'}, 0}, {0x0074104A, 0x0142F11C, {'S', 'Q'}, 0},
    {0x0074104C, 0x01430D2C, {'S', 'Q'}, 0}, {0x0074104E, 0x01433923, {'S', 'Q'}, 0}, {0x00741050, 0x01435C1B, {'S', 'Q'}, 0},
    {0x00741052, 0x0143771A, {'A', 'T'}, 0}, {0x00741054, 0x01439115, {'U', 'L'}, 0}, {0x00741056, 0x0143A621, {'L', 'O'}, 0},
    {0x00741057, 0x0143C71C, {'I', 'S'}, 0}, {0x00741200, 0x0143E31E, {'C', 'S'}, 0}, {0x00741202, 0x0144010D, {'L', 'O'}, 0},
    {0x00741204, 0x01440E12, {'L', 'O'}, 0}, {0x00741210, 0x01442025, {'S', 'Q'}, 0}, {0x00741212, 0x01444525, {'S', 'Q'}, 0},
    {0x00741216, 0x01446A2E, {'S', 'Q'}, 0}, {0x00741220, 0x01449824, {'S', 'Q'}, 0}, {0x00741222, 0x0144BC25, {'L', 'O'}, 0},
    {0x00741224, 0x0144E11D, {'S', 'Q'}, 0}, {0x00741230, 0x0144FE0C, {'L', 'O'}, 0}, {0x00741234, 0x01450A0B, {'A', 'E'}, 0},
    {0x00741236, 0x0145150C, {'A', 'E'}, 0}, {0x00741238, 0x01452115, {'L', 'T'}, 0}, {0x00741242, 0x01453609, {'C', 'S'}, 0},
    {0x00741244, 0x01453F16, {'C', 'S'}, 0}, {0x00741246, 0x0145551E, {'C', 'S'}, 0}, {0x00741324, 0x0145730E, {'U', 'L'}, 0},
    {0x00741338, 0x01458116, {'F', 'D'}, 0}, {0x0074133A, 0x01459718, {'F', 'D'}, 0}, {0x00741401, 0x0145AF12, {'S', 'Q'}, 0},
    {0x00741402, 0x0145C127, {'D', 'S'}, 0}, {0x00741403, 0x0145E825, {'D', 'S'}, 0}, {0x00741404, 0x01460D17, {'I', 'S'}, 0},
    {0x00741405, 0x0146241C, {'S', 'Q'}, 0}, {0x00741406, 0x01464017, {'I', 'S'}, 0}, {0x00741407, 0x01465719, {'D', 'S'}, 0},
    {0x00741408, 0x01467017, {'D', 'S'}, 0}, {0x00741409, 0x01468716, {'S', 'Q'}, 0}, {0x0074140A, 0x01469D18, {'C', 'S'}, 0},
    {0x0074140B, 0x0146B523, {'L', 'O'}, 0}, {0x0074140C, 0x0146D819, {'I', 'S'}, 0}, {0x0074140D, 0x0146F123, {'S', 'Q'}, 0},
    {0x0074140E, 0x0147141F, {'S', 'Q'}, 0}, {0x00760001, 0x0147331B, {'L', 'O'}, 0}, {0x00760003, 0x01474E1D, {'L', 'O'}, 0},
    {0x00760006, 0x01476B1E, {'L', 'O'}, 0}, {0x00760008, 0x01478927, {'S', 'Q'}, 0}, {0x0076000A, 0x0147B01B, {'C', 'S'}, 0},
    {0x0076000C, 0x0147CB27, {'S', 'Q'}, 0}, {0x0076000E, 0x0147F229, {'S', 'Q'}, 0}, {0x00760010, 0x01481B2C, {'S', 'Q'}, 0},
    {0x00760020, 0x01484719, {'S', 'Q'}, 0}, {0x00760030, 0x01486011, {'L', 'O'}, 0}, {0x00760032, 0x01487116, {'S', 'Q'}, 0},
    {0x00760034, 0x01488719, {'S', 'Q'}, 0}, {0x00760036, 0x0148A016, {'C', 'S'}, 0}, {0x00760038, 0x0148B616, {'C', 'S'}, 0},
    {0x00760040, 0x0148CC11, {'S', 'Q'}, 0}, {0x00760055, 0x0148DD0B, {'U', 'S'}, 0}, {0x00760060, 0x0148E819, {'S', 'Q'}, 0},
    {0x00760070, 0x01490116, {'U', 'S'}, 0}, {0x00760080, 0x01491726, {'U', 'S'}, 0}, {0x00760090, 0x01493D23, {'U', 'S'}, 0},
    {0x007600A0, 0x01496016, {'U', 'S'}, 0}, {0x007600B0, 0x01497626, {'U', 'S'}, 0}, {0x007600C0, 0x01499C23, {'U', 'S'}, 0},
    {0x00780001, 0x0149BF18, {'L', 'O'}, 0}, {0x00780010, 0x0149D71F, {'S', 'T'}, 0}, {0x00780020, 0x0149F61A, {'L', 'O'}, 0},
    {0x00780024, 0x014A101B, {'L', 'O'}, 0}, {0x00780026, 0x014A2B24, {'S', 'Q'}, 0}, {0x00780028, 0x014A4F29, {'S', 'Q'}, 0},
    {0x0078002A, 0x014A7823, {'S', 'Q'}, 0}, {0x0078002E, 0x014A9B1C, {'U', 'S'}, 0}, {0x00780050, 0x014AB72D, {'F', 'D'}, 0},
    {0x00780060, 0x014AE42C, {'F', 'D'}, 0}, {0x00780070, 0x014B1037, {'S', 'Q'}, 0}, {0x00780090, 0x014B472B, {'F', 'D'}, 0},
    {0x007800A0, 0x014B722A, {'F', 'D'}, 0}, {0x007800B0, 0x014B9C2E, {'S', 'Q'}, 0}, {0x007800B2, 0x014BCA2A, {'L', 'O'}, 0},
    {0x007800B4, 0x014BF432, {'S', 'Q'}, 0}, {0x007800B6, 0x014C2626, {'U', 'S'}, 0}, {0x007800B8, 0x014C4C2A, {'U', 'S'}, 0},
    {0x00800001, 0x014C7626, {'S', 'Q'}, 0}, {0x00800002, 0x014C9C1B, {'S', 'Q'}, 0}, {0x00800003, 0x014CB71E, {'S', 'Q'}, 0},
    {0x00800004, 0x014CD510, {'F', 'D'}, 0}, {0x00800005, 0x014CE50E, {'F', 'D'}, 0}, {0x00800006, 0x014CF321, {'U', 'S'}, 0},
    {0x00800007, 0x014D1420, {'U', 'S'}, 0}, {0x00800008, 0x014D3411, {'S', 'Q'}, 0}, {0x00800009, 0x014D450C, {'S', 'H'}, 0},
    {0x00800010, 0x014D510A, {'O', 'F'}, 0}, {0x00800011, 0x014D5B0A, {'O', 'F'}, 0}, {0x00800012, 0x014D6519, {'S', 'Q'}, 0},
    {0x00800013, 0x014D7E1D, {'S', 'Q'}, 0}, {0x00820001, 0x014D9B11, {'C', 'S'}, 0}, {0x00820003, 0x014DAC1C, {'U', 'T'}, 0},
    {0x00820004, 0x014DC81B, {'S', 'Q'}, 0}, {0x00820005, 0x014DE327, {'S', 'Q'}, 0}, {0x00820006, 0x014E0A1E, {'U', 'L'}, 0},
    {0x00820007, 0x014E281E, {'S', 'Q'}, 0}, {0x00820008, 0x014E4617, {'C', 'S'}, 0}, {0x0082000A, 0x014E5D16, {'U', 'T'}, 0},
    {0x0082000C, 0x014E7327, {'S', 'Q'}, 0}, {0x00820010, 0x014E9A1E, {'S', 'Q'}, 0}, {0x00820016, 0x014EB80F, {'L', 'O'}, 0},
    {0x00820017, 0x014EC71B, {'S', 'Q'}, 0}, {0x00820018, 0x014EE215, {'L', 'O'}, 0}, {0x00820019, 0x014EF718, {'L', 'O'}, 0},
    {0x00820021, 0x014F0F1A, {'S', 'Q'}, 0}, {0x00820022, 0x014F291C, {'S', 'Q'}, 0}, {0x00820023, 0x014F450F, {'L', 'O'}, 0},
    {0x00820032, 0x014F540E, {'C', 'S'}, 0}, {0x00820033, 0x014F621E, {'U', 'T'}, 0}, {0x00820034, 0x014F8017, {'S', 'Q'}, 0},
    {0x00820035, 0x014F971F, {'S', 'Q'}, 0}, {0x00820036, 0x014FB61F, {'C', 'S'}, 0}, {0x00820037, 0x014FD51C, {'U', 'T'}, 0},
    {0x00820038, 0x014FF118, {'C', 'S'}, 0}, {0x00880130, 0x01500915, {'S', 'H'}, 0}, {0x00880140, 0x01501E16, {'U', 'I'}, 0},
    {0x00880200, 0x01503411, {'S', 'Q'}, 0}, {0x00880904, 0x01504512, {'L', 'O'}, 0}, {0x00880906, 0x01505714, {'S', 'T'}, 0},
    {0x00880910, 0x01506B13, {'L', 'O'}, 0}, {0x00880912, 0x01507E15, {'L', 'O'}, 0}, {0x01000410, 0x01509311, {'C', 'S'}, 0},
    {0x01000420, 0x0150A418, {'D', 'T'}, 0}, {0x01000424, 0x0150BC17, {'L', 'T'}, 0}, {0x01000426, 0x0150D329, {'L', 'O'}, 0},
    {0x04000005, 0x0150FC0B, {'U', 'S'}, 0}, {0x04000010, 0x0151071F, {'U', 'I'}, 0}, {0x04000015, 0x0151260C, {'C', 'S'}, 0},
    {0x04000020, 0x01513212, {'A', 'T'}, 0}, {0x04000100, 0x01514413, {'U', 'I'}, 0}, {0x04000105, 0x01515718, {'D', 'T'}, 0},
    {0x04000110, 0x01516F0F, {'C', 'S'}, 0}, {0x04000115, 0x01517E13, {'O', 'B'}, 0}, {0x04000120, 0x01519109, {'O', 'B'}, 0},
    {0x04000305, 0x01519A16, {'C', 'S'}, 0}, {0x04000310, 0x0151B012, {'O', 'B'}, 0}, {0x04000401, 0x0151C223, {'S', 'Q'}, 0},
    {0x04000402, 0x0151E522, {'S', 'Q'}, 0}, {0x04000403, 0x01520720, {'S', 'Q'}, 0}, {0x04000404, 0x01522703, {'O', 'B'}, 0},
    {0x04000500, 0x01522A1B, {'S', 'Q'}, 0}, {0x04000510, 0x01524521, {'U', 'I'}, 0}, {0x04000520, 0x01526610, {'O', 'B'}, 0},
    {0x04000550, 0x0152761A, {'S', 'Q'}, 0}, {0x04000551, 0x01529027, {'S', 'Q'}, 0}, {0x04000552, 0x0152B71D, {'O', 'B'}, 0},
    {0x04000561, 0x0152D41A, {'S', 'Q'}, 0}, {0x04000562, 0x0152EE1D, {'D', 'T'}, 0}, {0x04000563, 0x01530B0F, {'L', 'O'}, 0},
    {0x04000564, 0x01531A16, {'L', 'O'}, 0}, {0x04000565, 0x01533021, {'C', 'S'}, 0}, {0x04000600, 0x01535114, {'C', 'S'}, 0},
    {0x10000010, 0x01536515, {'U', 'S'}, 0}, {0x10000011, 0x01537A18, {'U', 'S'}, 0}, {0x10000012, 0x01539218, {'U', 'S'}, 0},
    {0x10000013, 0x0153AA1B, {'U', 'S'}, 0}, {0x10000014, 0x0153C516, {'U', 'S'}, 0}, {0x10000015, 0x0153DB19, {'U', 'S'}, 0},
    {0x10100004, 0x0153F410, {'U', 'S'}, 0}, {0x20000010, 0x0154040E, {'I', 'S'}, 0}, {0x2000001E, 0x0154121C, {'S', 'Q'}, 0},
    {0x20000020, 0x01542E0D, {'C', 'S'}, 0}, {0x20000030, 0x01543B0A, {'C', 'S'}, 0}, {0x20000040, 0x0154450F, {'C', 'S'}, 0},
    {0x20000050, 0x01545410, {'L', 'O'}, 0}, {0x20000060, 0x01546410, {'I', 'S'}, 0}, {0x20000061, 0x01547417, {'I', 'S'}, 0},
    {0x20000062, 0x01548B1E, {'C', 'S'}, 0}, {0x20000063, 0x0154A915, {'C', 'S'}, 0}, {0x20000065, 0x0154BE16, {'C', 'S'}, 0},
    {0x20000067, 0x0154D418, {'C', 'S'}, 0}, {0x20000069, 0x0154EC1B, {'C', 'S'}, 0}, {0x2000006A, 0x01550723, {'C', 'S'}, 0},
    {0x200000A0, 0x01552A0E, {'U', 'S'}, 0}, {0x200000A1, 0x01553810, {'U', 'S'}, 0}, {0x200000A2, 0x01554816, {'S', 'Q'}, 0},
    {0x200000A4, 0x01555E1B, {'S', 'Q'}, 0}, {0x200000A8, 0x01557924, {'S', 'Q'}, 0}, {0x20000500, 0x01559D19, {'S', 'Q'}, 0},
    {0x20000510, 0x0155B625, {'S', 'Q'}, 0}, {0x20100010, 0x0155DB12, {'S', 'T'}, 0}, {0x20100030, 0x0155ED19, {'C', 'S'}, 0},
    {0x20100040, 0x0156060F, {'C', 'S'}, 0}, {0x20100050, 0x0156150A, {'C', 'S'}, 0}, {0x20100052, 0x01561F13, {'C', 'S'}, 0},
    {0x20100054, 0x0156321A, {'C', 'S'}, 0}, {0x20100060, 0x01564C11, {'C', 'S'}, 0}, {0x20100080, 0x01565D0D, {'C', 'S'}, 0},
    {0x201000A6, 0x01566A18, {'C', 'S'}, 0}, {0x201000A7, 0x01568220, {'C', 'S'}, 0}, {0x201000A8, 0x0156A214, {'C', 'S'}, 0},
    {0x201000A9, 0x0156B61C, {'C', 'S'}, 0}, {0x20100100, 0x0156D20D, {'C', 'S'}, 0}, {0x20100110, 0x0156DF11, {'C', 'S'}, 0},
    {0x20100120, 0x0156F00A, {'U', 'S'}, 0}, {0x20100130, 0x0156FA0A, {'U', 'S'}, 0}, {0x20100140, 0x01570404, {'C', 'S'}, 0},
    {0x20100150, 0x01570818, {'S', 'T'}, 0}, {0x20100152, 0x01572023, {'L', 'T'}, 0}, {0x20100154, 0x01574314, {'I', 'S'}, 0},
    {0x2010015E, 0x0157570C, {'U', 'S'}, 0}, {0x20100160, 0x01576315, {'U', 'S'}, 0}, {0x20100376, 0x01577813, {'D', 'S'}, 0},
    {0x20100500, 0x01578B1D, {'S', 'Q'}, 0}, {0x20100510, 0x0157A81A, {'S', 'Q'}, 0}, {0x20100520, 0x0157C224, {'S', 'Q'}, 0},
    {0x20200010, 0x0157E610, {'U', 'S'}, 0}, {0x20200020, 0x0157F608, {'C', 'S'}, 0}, {0x20200030, 0x0157FE12, {'D', 'S'}, 0},
    {0x20200040, 0x0158101D, {'C', 'S'}, 0}, {0x20200050, 0x01582D15, {'C', 'S'}, 0}, {0x202000A0, 0x01584216, {'C', 'S'}, 0},
    {0x202000A2, 0x01585812, {'C', 'S'}, 0}, {0x20200110, 0x01586A1B, {'S', 'Q'}, 0}, {0x20200111, 0x01588517, {'S', 'Q'}, 0},
    {0x20200130, 0x01589C29, {'S', 'Q'}, 0}, {0x20200140, 0x0158C523, {'S', 'Q'}, 0}, {0x20300010, 0x0158E812, {'U', 'S'}, 0},
    {0x20300020, 0x0158FA0A, {'L', 'O'}, 0}, {0x20400010, 0x01590426, {'S', 'Q'}, 0}, {0x20400011, 0x01592A24, {'U', 'S'}, 0},
    {0x20400020, 0x01594E20, {'S', 'Q'}, 0}, {0x20400060, 0x01596E20, {'C', 'S'}, 0}, {0x20400070, 0x01598E1C, {'C', 'S'}, 0},
    {0x20400072, 0x0159AA23, {'C', 'S'}, 0}, {0x20400074, 0x0159CD20, {'U', 'S'}, 0}, {0x20400080, 0x0159ED20, {'C', 'S'}, 0},
    {0x20400082, 0x015A0D20, {'C', 'S'}, 0}, {0x20400090, 0x015A2D13, {'C', 'S'}, 0}, {0x20400100, 0x015A4018, {'C', 'S'}, 0},
    {0x20400500, 0x015A5829, {'S', 'Q'}, 0}, {0x20500010, 0x015A8117, {'S', 'Q'}, 0}, {0x20500020, 0x015A9814, {'C', 'S'}, 0},
    {0x20500500, 0x015AAC21, {'S', 'Q'}, 0}, {0x21000010, 0x015ACD12, {'S', 'H'}, 0}, {0x21000020, 0x015ADF0F, {'C', 'S'}, 0},
    {0x21000030, 0x015AEE13, {'C', 'S'}, 0}, {0x21000040, 0x015B010C, {'D', 'A'}, 0}, {0x21000050, 0x015B0D0C, {'T', 'M'}, 0},
    {0x21000070, 0x015B190A, {'A', 'E'}, 0}, {0x21000140, 0x015B230D, {'A', 'E'}, 0}, {0x21000160, 0x015B3007, {'S', 'H'}, 0},
    {0x21000170, 0x015B370D, {'I', 'S'}, 0}, {0x21000500, 0x015B4431, {'S', 'Q'}, 0}, {0x21100010, 0x015B750D, {'C', 'S'}, 0},
    {0x21100020, 0x015B8211, {'C', 'S'}, 0}, {0x21100030, 0x015B930B, {'L', 'O'}, 0}, {0x21100099, 0x015B9E14, {'S', 'H'}, 0},
    {0x21200010, 0x015BB213, {'C', 'S'}, 0}, {0x21200050, 0x015BC523, {'S', 'Q'}, 0}, {0x21200070, 0x015BE822, {'S', 'Q'}, 0},
    {0x21300010, 0x015C0A2B, {'S', 'Q'}, 0}, {0x21300015, 0x015C3526, {'S', 'Q'}, 0}, {0x21300030, 0x015C5B1E, {'S', 'Q'}, 0},
    {0x21300040, 0x015C791F, {'S', 'Q'}, 0}, {0x21300050, 0x015C9821, {'S', 'Q'}, 0}, {0x21300060, 0x015CB926, {'S', 'Q'}, 0},
    {0x21300080, 0x015CDF26, {'S', 'Q'}, 0}, {0x213000A0, 0x015D0515, {'S', 'Q'}, 0}, {0x213000C0, 0x015D1A15, {'S', 'Q'}, 0},
    {0x22000001, 0x015D2F2B, {'C', 'S'}, 0}, {0x22000002, 0x015D5A09, {'U', 'T'}, 0}, {0x22000003, 0x015D6313, {'C', 'S'}, 0},
    {0x22000004, 0x015D7610, {'L', 'T'}, 0}, {0x22000005, 0x015D860C, {'L', 'T'}, 0}, {0x22000006, 0x015D9210, {'C', 'S'}, 0},
    {0x22000007, 0x015DA213, {'C', 'S'}, 0}, {0x22000008, 0x015DB516, {'C', 'S'}, 0}, {0x22000009, 0x015DCB19, {'C', 'S'}, 0},
    {0x2200000A, 0x015DE42C, {'C', 'S'}, 0}, {0x2200000B, 0x015E1021, {'U', 'S'}, 0}, {0x2200000C, 0x015E3120, {'L', 'O'}, 0},
    {0x2200000D, 0x015E511E, {'S', 'Q'}, 0}, {0x2200000E, 0x015E6F11, {'A', 'T'}, 0}, {0x2200000F, 0x015E8015, {'C', 'S'}, 0},
    {0x22000020, 0x015E950F, {'C', 'S'}, 0}, {0x30020002, 0x015EA40C, {'S', 'H'}, 0}, {0x30020003, 0x015EB00B, {'L', 'O'}, 0},
    {0x30020004, 0x015EBB12, {'S', 'T'}, 0}, {0x3002000A, 0x015ECD14, {'C', 'S'}, 0}, {0x3002000C, 0x015EE10C, {'C', 'S'}, 0},
    {0x3002000D, 0x015EED1C, {'D', 'S'}, 0}, {0x3002000E, 0x015F0916, {'D', 'S'}, 0}, {0x30020010, 0x015F1F12, {'D', 'S'}, 0},
    {0x30020011, 0x015F3116, {'D', 'S'}, 0}, {0x30020012, 0x015F470F, {'D', 'S'}, 0}, {0x30020020, 0x015F5614, {'S', 'H'}, 0},
    {0x30020022, 0x015F6A13, {'D', 'S'}, 0}, {0x30020024, 0x015F7D13, {'D', 'S'}, 0}, {0x30020026, 0x015F900A, {'D', 'S'}, 0},
    {0x30020028, 0x015F9A1F, {'D', 'S'}, 0}, {0x30020029, 0x015FB90E, {'I', 'S'}, 0}, {0x30020030, 0x015FC710, {'S', 'Q'}, 0},
    {0x30020032, 0x015FD710, {'D', 'S'}, 0}, {0x30020034, 0x015FE711, {'D', 'S'}, 0}, {0x30020040, 0x015FF812, {'S', 'Q'}, 0},
    {0x30020041, 0x01600A11, {'C', 'S'}, 0}, {0x30020042, 0x01601B10, {'D', 'S'}, 0}, {0x30020050, 0x01602B1A, {'S', 'Q'}, 0},
    {0x30020051, 0x0160450B, {'C', 'S'}, 0}, {0x30020052, 0x0160500D, {'S', 'H'}, 0}, {0x30040001, 0x01605D07, {'C', 'S'}, 0},
    {0x30040002, 0x01606409, {'C', 'S'}, 0}, {0x30040004, 0x01606D08, {'C', 'S'}, 0}, {0x30040005, 0x01607516, {'C', 'S'}, 0},
    {0x30040006, 0x01608B0B, {'L', 'O'}, 0}, {0x30040008, 0x01609612, {'D', 'S'}, 0}, {0x3004000A, 0x0160A811, {'C', 'S'}, 0},
    {0x3004000C, 0x0160B915, {'D', 'S'}, 0}, {0x3004000E, 0x0160CE0F, {'D', 'S'}, 0}, {0x30040010, 0x0160DD11, {'S', 'Q'}, 0},
    {0x30040012, 0x0160EE09, {'D', 'S'}, 0}, {0x30040014, 0x0160F71D, {'C', 'S'}, 0}, {0x30040040, 0x01611415, {'D', 'S'}, 0},
    {0x30040042, 0x01612919, {'D', 'S'}, 0}, {0x30040050, 0x0161420B, {'S', 'Q'}, 0}, {0x30040052, 0x01614D0E, {'D', 'S'}, 0},
    {0x30040054, 0x01615B0E, {'C', 'S'}, 0}, {0x30040056, 0x0161690F, {'I', 'S'}, 0}, {0x30040058, 0x01617807, {'D', 'S'}, 0},
    {0x30040060, 0x01617F18, {'S', 'Q'}, 0}, {0x30040062, 0x01619716, {'C', 'S'}, 0}, {0x30040070, 0x0161AD0E, {'D', 'S'}, 0},
    {0x30040072, 0x0161BB0E, {'D', 'S'}, 0}, {0x30040074, 0x0161C90B, {'D', 'S'}, 0}, {0x30060002, 0x0161D411, {'S', 'H'}, 0},
    {0x30060004, 0x0161E510, {'L', 'O'}, 0}, {0x30060006, 0x0161F517, {'S', 'T'}, 0}, {0x30060008, 0x01620C10, {'D', 'A'}, 0},
    {0x30060009, 0x01621C10, {'T', 'M'}, 0}, {0x30060010, 0x01622C22, {'S', 'Q'}, 0}, {0x30060012, 0x01624E19, {'S', 'Q'}, 0},
    {0x30060014, 0x0162671A, {'S', 'Q'}, 0}, {0x30060016, 0x01628114, {'S', 'Q'}, 0}, {0x30060018, 0x0162951F, {'S', 'Q'}, 0},
    {0x30060020, 0x0162B417, {'S', 'Q'}, 0}, {0x30060022, 0x0162CB09, {'I', 'S'}, 0}, {0x30060024, 0x0162D41D, {'U', 'I'}, 0},
    {0x30060026, 0x0162F107, {'L', 'O'}, 0}, {0x30060028, 0x0162F80E, {'S', 'T'}, 0}, {0x3006002A, 0x0163060F, {'I', 'S'}, 0},
    {0x3006002C, 0x01631509, {'D', 'S'}, 0}, {0x30060030, 0x01631E14, {'S', 'Q'}, 0}, {0x30060033, 0x01633211, {'C', 'S'}, 0},
    {0x30060036, 0x01634316, {'C', 'S'}, 0}, {0x30060037, 0x0163592C, {'S', 'Q'}, 0}, {0x30060038, 0x01638518, {'L', 'O'}, 0},
    {0x30060039, 0x01639D12, {'S', 'Q'}, 0}, {0x30060040, 0x0163AF0F, {'S', 'Q'}, 0}, {0x30060042, 0x0163BE14, {'C', 'S'}, 0},
    {0x30060044, 0x0163D21C, {'D', 'S'}, 0}, {0x30060045, 0x0163EE1B, {'D', 'S'}, 0}, {0x30060046, 0x01640915, {'I', 'S'}, 0},
    {0x30060048, 0x01641E0D, {'I', 'S'}, 0}, {0x30060049, 0x01642B18, {'I', 'S'}, 0}, {0x3006004A, 0x01644328, {'S', 'Q'}, 0},
    {0x30060050, 0x01646B0B, {'D', 'S'}, 0}, {0x30060080, 0x01647619, {'S', 'Q'}, 0}, {0x30060082, 0x01648F11, {'I', 'S'}, 0},
    {0x30060084, 0x0164A013, {'I', 'S'}, 0}, {0x30060085, 0x0164B313, {'S', 'H'}, 0}, {0x30060086, 0x0164C61F, {'S', 'Q'}, 0},
    {0x30060088, 0x0164E519, {'S', 'T'}, 0}, {0x300600A0, 0x0164FE20, {'S', 'Q'}, 0}, {0x300600A4, 0x01651E14, {'C', 'S'}, 0},
    {0x300600A6, 0x0165320E, {'P', 'N'}, 0}, {0x300600B0, 0x0165401D, {'S', 'Q'}, 0}, {0x300600B2, 0x01655D13, {'C', 'S'}, 0},
    {0x300600B4, 0x01657018, {'D', 'S'}, 0}, {0x300600B6, 0x0165881F, {'S', 'Q'}, 0}, {0x300600B7, 0x0165A723, {'U', 'S'}, 0},
    {0x300600B8, 0x0165CA29, {'F', 'L'}, 0}, {0x300600B9, 0x0165F331, {'S', 'Q'}, 0}, {0x300600C0, 0x0166242C, {'S', 'Q'}, 0},
    {0x300600C2, 0x01665022, {'U', 'I'}, 0}, {0x300600C4, 0x0166722A, {'C', 'S'}, 0}, {0x300600C6, 0x01669C24, {'D', 'S'}, 0},
    {0x300600C8, 0x0166C025, {'L', 'O'}, 0}, {0x300600C9, 0x0166E522, {'S', 'Q'}, 0}, {0x300600CA, 0x01670726, {'S', 'Q'}, 0},
    {0x300600CB, 0x01672D1E, {'S', 'Q'}, 0}, {0x30080010, 0x01674B1D, {'S', 'Q'}, 0}, {0x30080012, 0x01676817, {'S', 'T'}, 0},
    {0x30080014, 0x01677F10, {'C', 'S'}, 0}, {0x30080016, 0x01678F11, {'D', 'S'}, 0}, {0x30080020, 0x0167A01C, {'S', 'Q'}, 0},
    {0x30080021, 0x0167BC1F, {'S', 'Q'}, 0}, {0x30080022, 0x0167DB15, {'I', 'S'}, 0}, {0x30080024, 0x0167F019, {'D', 'A'}, 0},
    {0x30080025, 0x01680919, {'T', 'M'}, 0}, {0x3008002A, 0x0168221A, {'C', 'S'}, 0}, {0x3008002B, 0x01683C18, {'S', 'H'}, 0},
    {0x3008002C, 0x0168541B, {'C', 'S'}, 0}, {0x30080030, 0x01686F21, {'S', 'Q'}, 0}, {0x30080032, 0x01689018, {'D', 'S'}, 0},
    {0x30080033, 0x0168A81A, {'D', 'S'}, 0}, {0x30080036, 0x0168C218, {'D', 'S'}, 0}, {0x30080037, 0x0168DA1A, {'D', 'S'}, 0},
    {0x3008003A, 0x0168F416, {'D', 'S'}, 0}, {0x3008003B, 0x01690A16, {'D', 'S'}, 0}, {0x30080040, 0x0169201C, {'S', 'Q'}, 0},
    {0x30080041, 0x01693C1F, {'S', 'Q'}, 0}, {0x30080042, 0x01695B11, {'D', 'S'}, 0}, {0x30080044, 0x01696C11, {'D', 'S'}, 0},
    {0x30080045, 0x01697D0F, {'F', 'L'}, 0}, {0x30080046, 0x01698C15, {'F', 'L'}, 0}, {0x30080047, 0x0169A11A, {'F', 'L'}, 0},
    {0x30080048, 0x0169BB11, {'D', 'S'}, 0}, {0x30080050, 0x0169CC2F, {'S', 'Q'}, 0}, {0x30080052, 0x0169FB1D, {'D', 'S'}, 0},
    {0x30080054, 0x016A1812, {'D', 'A'}, 0}, {0x30080056, 0x016A2A17, {'D', 'A'}, 0}, {0x3008005A, 0x016A411A, {'I', 'S'}, 0},
    {0x30080060, 0x016A5B10, {'S', 'Q'}, 0}, {0x30080061, 0x016A6B18, {'A', 'T'}, 0}, {0x30080062, 0x016A8318, {'A', 'T'}, 0},
    {0x30080063, 0x016A9B12, {'I', 'S'}, 0}, {0x30080064, 0x016AAD1B, {'I', 'S'}, 0}, {0x30080065, 0x016AC810, {'A', 'T'}, 0},
    {0x30080066, 0x016AD80E, {'S', 'T'}, 0}, {0x30080067, 0x016AE614, {'U', 'S'}, 0}, {0x30080068, 0x016AFA1A, {'S', 'Q'}, 0},
    {0x3008006A, 0x016B140F, {'F', 'L'}, 0}, {0x30080070, 0x016B231F, {'S', 'Q'}, 0}, {0x30080072, 0x016B421D, {'I', 'S'}, 0},
    {0x30080074, 0x016B5F22, {'S', 'T'}, 0}, {0x30080076, 0x016B8120, {'D', 'S'}, 0}, {0x30080078, 0x016BA10D, {'D', 'S'}, 0},
    {0x3008007A, 0x016BAE0B, {'D', 'S'}, 0}, {0x30080080, 0x016BB927, {'S', 'Q'}, 0}, {0x30080082, 0x016BE025, {'I', 'S'}, 0},
    {0x30080090, 0x016C0529, {'S', 'Q'}, 0}, {0x30080092, 0x016C2E27, {'I', 'S'}, 0}, {0x300800A0, 0x016C5523, {'S', 'Q'}, 0},
    {0x300800B0, 0x016C7815, {'S', 'Q'}, 0}, {0x300800C0, 0x016C8D1B, {'S', 'Q'}, 0}, {0x300800D0, 0x016CA815, {'S', 'Q'}, 0},
    {0x300800D1, 0x016CBD19, {'S', 'Q'}, 0}, {0x300800E0, 0x016CD62D, {'S', 'Q'}, 0}, {0x300800F0, 0x016D0315, {'S', 'Q'}, 0},
    {0x300800F2, 0x016D181C, {'S', 'Q'}, 0}, {0x300800F4, 0x016D3426, {'S', 'Q'}, 0}, {0x300800F6, 0x016D5A1E, {'S', 'Q'}, 0},
    {0x30080100, 0x016D7816, {'S', 'Q'}, 0}, {0x30080105, 0x016D8E12, {'L', 'O'}, 0}, {0x30080110, 0x016DA028, {'S', 'Q'}, 0},
    {0x30080116, 0x016DC815, {'C', 'S'}, 0}, {0x30080120, 0x016DDD25, {'S', 'Q'}, 0}, {0x30080122, 0x016E0225, {'I', 'S'}, 0},
    {0x30080130, 0x016E2717, {'S', 'Q'}, 0}, {0x30080132, 0x016E3E19, {'D', 'S'}, 0}, {0x30080134, 0x016E5719, {'D', 'S'}, 0},
    {0x30080136, 0x016E7017, {'I', 'S'}, 0}, {0x30080138, 0x016E8717, {'I', 'S'}, 0}, {0x3008013A, 0x016E9E20, {'D', 'S'}, 0},
    {0x3008013C, 0x016EBE20, {'D', 'S'}, 0}, {0x30080140, 0x016EDE20, {'S', 'Q'}, 0}, {0x30080142, 0x016EFE20, {'I', 'S'}, 0},
    {0x30080150, 0x016F1E1D, {'S', 'Q'}, 0}, {0x30080152, 0x016F3B1D, {'I', 'S'}, 0}, {0x30080160, 0x016F5823, {'S', 'Q'}, 0},
    {0x30080162, 0x016F7B14, {'D', 'A'}, 0}, {0x30080164, 0x016F8F14, {'T', 'M'}, 0}, {0x30080166, 0x016FA316, {'D', 'A'}, 0},
    {0x30080168, 0x016FB916, {'T', 'M'}, 0}, {0x30080171, 0x016FCF30, {'S', 'Q'}, 0}, {0x30080172, 0x016FFF0B, {'U', 'S'}, 0},
    {0x30080173, 0x01700A28, {'S', 'Q'}, 0}, {0x30080200, 0x01703216, {'C', 'S'}, 0}, {0x30080202, 0x01704816, {'S', 'T'}, 0},
    {0x30080220, 0x01705E1C, {'S', 'Q'}, 0}, {0x30080223, 0x01707A18, {'I', 'S'}, 0}, {0x30080224, 0x01709211, {'C', 'S'}, 0},
    {0x30080230, 0x0170A313, {'C', 'S'}, 0}, {0x30080240, 0x0170B61D, {'S', 'Q'}, 0}, {0x30080250, 0x0170D30D, {'D', 'A'}, 0},
    {0x30080251, 0x0170E00D, {'T', 'M'}, 0}, {0x300A0002, 0x0170ED0B, {'S', 'H'}, 0}, {0x300A0003, 0x0170F80A, {'L', 'O'}, 0},
    {0x300A0004, 0x01710211, {'S', 'T'}, 0}, {0x300A0006, 0x0171130A, {'D', 'A'}, 0}, {0x300A0007, 0x01711D0A, {'T', 'M'}, 0},
    {0x300A0009, 0x01712712, {'L', 'O'}, 0}, {0x300A000A, 0x0171390A, {'C', 'S'}, 0}, {0x300A000B, 0x01714316, {'L', 'O'}, 0},
    {0x300A000C, 0x0171590E, {'C', 'S'}, 0}, {0x300A000E, 0x01716717, {'S', 'T'}, 0}, {0x300A0010, 0x01717E15, {'S', 'Q'}, 0},
    {0x300A0012, 0x01719313, {'I', 'S'}, 0}, {0x300A0013, 0x0171A610, {'U', 'I'}, 0}, {0x300A0014, 0x0171B61A, {'C', 'S'}, 0},
    {0x300A0015, 0x0171D015, {'C', 'S'}, 0}, {0x300A0016, 0x0171E518, {'L', 'O'}, 0}, {0x300A0018, 0x0171FD1D, {'D', 'S'}, 0},
    {0x300A001A, 0x01721A10, {'D', 'S'}, 0}, {0x300A0020, 0x01722A11, {'C', 'S'}, 0}, {0x300A0021, 0x01723B10, {'D', 'S'}, 0},
    {0x300A0022, 0x01724B13, {'D', 'S'}, 0}, {0x300A0023, 0x01725E13, {'D', 'S'}, 0}, {0x300A0025, 0x01727111, {'D', 'S'}, 0},
    {0x300A0026, 0x01728216, {'D', 'S'}, 0}, {0x300A0027, 0x01729811, {'D', 'S'}, 0}, {0x300A0028, 0x0172A91D, {'D', 'S'}, 0},
    {0x300A002A, 0x0172C619, {'D', 'S'}, 0}, {0x300A002B, 0x0172DF14, {'D', 'S'}, 0}, {0x300A002C, 0x0172F316, {'D', 'S'}, 0},
    {0x300A002D, 0x01730921, {'D', 'S'}, 0}, {0x300A0040, 0x01732A16, {'S', 'Q'}, 0}, {0x300A0042, 0x01734014, {'I', 'S'}, 0},
    {0x300A0043, 0x01735413, {'S', 'H'}, 0}, {0x300A0044, 0x01736714, {'D', 'S'}, 0}, {0x300A0046, 0x01737B20, {'D', 'S'}, 0},
    {0x300A0048, 0x01739B23, {'S', 'Q'}, 0}, {0x300A004A, 0x0173BE23, {'D', 'S'}, 0}, {0x300A004B, 0x0173E116, {'F', 'L'}, 0},
    {0x300A004C, 0x0173F71C, {'D', 'S'}, 0}, {0x300A004E, 0x0174131F, {'D', 'S'}, 0}, {0x300A004F, 0x0174321B, {'F', 'L'}, 0},
    {0x300A0050, 0x01744D1A, {'F', 'L'}, 0}, {0x300A0051, 0x01746721, {'D', 'S'}, 0}, {0x300A0052, 0x01748825, {'D', 'S'}, 0},
    {0x300A0053, 0x0174AD20, {'D', 'S'}, 0}, {0x300A0055, 0x0174CD12, {'C', 'S'}, 0}, {0x300A0070, 0x0174DF15, {'S', 'Q'}, 0},
    {0x300A0071, 0x0174F413, {'I', 'S'}, 0}, {0x300A0072, 0x01750718, {'L', 'O'}, 0}, {0x300A0078, 0x01751F18, {'I', 'S'}, 0},
    {0x300A0079, 0x01753723, {'I', 'S'}, 0}, {0x300A007A, 0x01755A19, {'I', 'S'}, 0}, {0x300A007B, 0x0175730F, {'L', 'T'}, 0},
    {0x300A0080, 0x0175820D, {'I', 'S'}, 0}, {0x300A0082, 0x01758F22, {'D', 'S'}, 0}, {0x300A0083, 0x0175B11A, {'U', 'I'}, 0},
    {0x300A0084, 0x0175CB08, {'D', 'S'}, 0}, {0x300A0086, 0x0175D30C, {'D', 'S'}, 0}, {0x300A0088, 0x0175DF12, {'F', 'L'}, 0},
    {0x300A0089, 0x0175F11C, {'F', 'L'}, 0}, {0x300A008A, 0x01760D10, {'F', 'L'}, 0}, {0x300A008B, 0x01761D0F, {'C', 'S'}, 0},
    {0x300A008C, 0x01762C28, {'S', 'Q'}, 0}, {0x300A008D, 0x01765421, {'F', 'L'}, 0}, {0x300A008E, 0x0176752B, {'F', 'L'}, 0},
    {0x300A008F, 0x0176A01F, {'F', 'L'}, 0}, {0x300A0090, 0x0176BF0C, {'C', 'S'}, 0}, {0x300A0091, 0x0176CB11, {'D', 'S'}, 0},
    {0x300A0092, 0x0176DC15, {'C', 'S'}, 0}, {0x300A0093, 0x0176F117, {'C', 'S'}, 0}, {0x300A0094, 0x0177082C, {'D', 'S'}, 0},
    {0x300A00A0, 0x0177341F, {'I', 'S'}, 0}, {0x300A00A2, 0x0177532C, {'D', 'S'}, 0}, {0x300A00A4, 0x01777F1A, {'D', 'S'}, 0},
    {0x300A00B0, 0x0177990C, {'S', 'Q'}, 0}, {0x300A00B2, 0x0177A514, {'S', 'H'}, 0}, {0x300A00B3, 0x0177B914, {'C', 'S'}, 0},
    {0x300A00B4, 0x0177CD12, {'D', 'S'}, 0}, {0x300A00B6, 0x0177DF1A, {'S', 'Q'}, 0}, {0x300A00B8, 0x0177F918, {'C', 'S'}, 0},
    {0x300A00BA, 0x01781122, {'D', 'S'}, 0}, {0x300A00BB, 0x01783325, {'F', 'L'}, 0}, {0x300A00BC, 0x01785814, {'I', 'S'}, 0},
    {0x300A00BE, 0x01786C16, {'D', 'S'}, 0}, {0x300A00C0, 0x0178820A, {'I', 'S'}, 0}, {0x300A00C2, 0x01788C08, {'L', 'O'}, 0},
    {0x300A00C3, 0x0178940F, {'S', 'T'}, 0}, {0x300A00C4, 0x0178A308, {'C', 'S'}, 0}, {0x300A00C5, 0x0178AB19, {'F', 'D'}, 0},
    {0x300A00C6, 0x0178C40D, {'C', 'S'}, 0}, {0x300A00C7, 0x0178D115, {'C', 'S'}, 0}, {0x300A00C8, 0x0178E614, {'I', 'S'}, 0},
    {0x300A00CA, 0x0178FA20, {'S', 'Q'}, 0}, {0x300A00CC, 0x01791A2A, {'L', 'O'}, 0}, {0x300A00CE, 0x01794415, {'C', 'S'}, 0},
    {0x300A00D0, 0x0179590E, {'I', 'S'}, 0}, {0x300A00D1, 0x0179670D, {'S', 'Q'}, 0}, {0x300A00D2, 0x0179740B, {'I', 'S'}, 0},
    {0x300A00D3, 0x01797F09, {'C', 'S'}, 0}, {0x300A00D4, 0x01798807, {'S', 'H'}, 0}, {0x300A00D5, 0x01798F0A, {'I', 'S'}, 0},
    {0x300A00D6, 0x0179990B, {'D', 'S'}, 0}, {0x300A00D7, 0x0179A426, {'F', 'L'}, 0}, {0x300A00D8, 0x0179CA10, {'D', 'S'}, 0},
    {0x300A00D9, 0x0179DA1C, {'F', 'L'}, 0}, {0x300A00DA, 0x0179F619, {'D', 'S'}, 0}, {0x300A00DB, 0x017A0F15, {'F', 'L'}, 0},
    {0x300A00DC, 0x017A2407, {'S', 'H'}, 0}, {0x300A00DD, 0x017A2B10, {'S', 'T'}, 0}, {0x300A00DE, 0x017A3B13, {'D', 'S'}, 0},
    {0x300A00E0, 0x017A4E14, {'I', 'S'}, 0}, {0x300A00E1, 0x017A620A, {'S', 'H'}, 0}, {0x300A00E2, 0x017A6C1A, {'D', 'S'}, 0},
    {0x300A00E3, 0x017A8613, {'S', 'Q'}, 0}, {0x300A00E4, 0x017A9911, {'I', 'S'}, 0}, {0x300A00E5, 0x017AAA0D, {'S', 'H'}, 0},
    {0x300A00E6, 0x017AB71F, {'D', 'S'}, 0}, {0x300A00E7, 0x017AD60F, {'I', 'S'}, 0}, {0x300A00E8, 0x017AE512, {'I', 'S'}, 0},
    {0x300A00E9, 0x017AF717, {'D', 'S'}, 0}, {0x300A00EA, 0x017B0E13, {'D', 'S'}, 0}, {0x300A00EB, 0x017B211B, {'D', 'S'}, 0},
    {0x300A00EC, 0x017B3C18, {'D', 'S'}, 0}, {0x300A00ED, 0x017B540C, {'I', 'S'}, 0}, {0x300A00EE, 0x017B600F, {'C', 'S'}, 0},
    {0x300A00EF, 0x017B6F11, {'S', 'H'}, 0}, {0x300A00F0, 0x017B800E, {'I', 'S'}, 0}, {0x300A00F2, 0x017B8E14, {'D', 'S'}, 0},
    {0x300A00F3, 0x017BA226, {'F', 'L'}, 0}, {0x300A00F4, 0x017BC80D, {'S', 'Q'}, 0}, {0x300A00F5, 0x017BD50B, {'S', 'H'}, 0},
    {0x300A00F6, 0x017BE019, {'D', 'S'}, 0}, {0x300A00F7, 0x017BF91C, {'F', 'L'}, 0}, {0x300A00F8, 0x017C1509, {'C', 'S'}, 0},
    {0x300A00F9, 0x017C1E0D, {'L', 'O'}, 0}, {0x300A00FA, 0x017C2B0F, {'C', 'S'}, 0}, {0x300A00FB, 0x017C3A15, {'C', 'S'}, 0},
    {0x300A00FC, 0x017C4F0B, {'I', 'S'}, 0}, {0x300A00FE, 0x017C5A09, {'L', 'O'}, 0}, {0x300A0100, 0x017C630E, {'D', 'S'}, 0},
    {0x300A0102, 0x017C7111, {'D', 'S'}, 0}, {0x300A0104, 0x017C8213, {'I', 'S'}, 0}, {0x300A0106, 0x017C9509, {'D', 'S'}, 0},
    {0x300A0107, 0x017C9E12, {'S', 'Q'}, 0}, {0x300A0108, 0x017CB00C, {'S', 'H'}, 0}, {0x300A0109, 0x017CBC0E, {'C', 'S'}, 0},
    {0x300A010A, 0x017CCA15, {'L', 'O'}, 0}, {0x300A010C, 0x017CDF22, {'D', 'S'}, 0}, {0x300A010E, 0x017D011D, {'D', 'S'}, 0},
    {0x300A0110, 0x017D1E15, {'I', 'S'}, 0}, {0x300A0111, 0x017D3314, {'S', 'Q'}, 0}, {0x300A0112, 0x017D4711, {'I', 'S'}, 0},
    {0x300A0114, 0x017D5811, {'D', 'S'}, 0}, {0x300A0115, 0x017D690B, {'D', 'S'}, 0}, {0x300A0116, 0x017D7415, {'S', 'Q'}, 0},
    {0x300A0118, 0x017D890D, {'C', 'S'}, 0}, {0x300A011A, 0x017D9622, {'S', 'Q'}, 0}, {0x300A011C, 0x017DB810, {'D', 'S'}, 0},
    {0x300A011E, 0x017DC80B, {'D', 'S'}, 0}, {0x300A011F, 0x017DD317, {'C', 'S'}, 0}, {0x300A0120, 0x017DEA17, {'D', 'S'}, 0},
    {0x300A0121, 0x017E0123, {'C', 'S'}, 0}, {0x300A0122, 0x017E2413, {'D', 'S'}, 0}, {0x300A0123, 0x017E371F, {'C', 'S'}, 0},
    {0x300A0124, 0x017E561D, {'D', 'S'}, 0}, {0x300A0125, 0x017E7316, {'D', 'S'}, 0}, {0x300A0126, 0x017E8922, {'C', 'S'}, 0},
    {0x300A0128, 0x017EAB18, {'D', 'S'}, 0}, {0x300A0129, 0x017EC31C, {'D', 'S'}, 0}, {0x300A012A, 0x017EDF17, {'D', 'S'}, 0},
    {0x300A012C, 0x017EF611, {'D', 'S'}, 0}, {0x300A012E, 0x017F0711, {'D', 'S'}, 0}, {0x300A0130, 0x017F1817, {'D', 'S'}, 0},
    {0x300A0131, 0x017F2F33, {'F', 'L'}, 0}, {0x300A0132, 0x017F621F, {'F', 'L'}, 0}, {0x300A0133, 0x017F8119, {'F', 'L'}, 0},
    {0x300A0134, 0x017F9A18, {'D', 'S'}, 0}, {0x300A0140, 0x017FB212, {'F', 'L'}, 0}, {0x300A0142, 0x017FC41E, {'C', 'S'}, 0},
    {0x300A0144, 0x017FE211, {'F', 'L'}, 0}, {0x300A0146, 0x017FF31D, {'C', 'S'}, 0}, {0x300A0148, 0x01801011, {'F', 'L'}, 0},
    {0x300A014A, 0x01802110, {'F', 'L'}, 0}, {0x300A014C, 0x0180311C, {'C', 'S'}, 0}, {0x300A014E, 0x01804D19, {'F', 'L'}, 0},
    {0x300A0150, 0x0180660B, {'C', 'S'}, 0}, {0x300A0151, 0x01807116, {'D', 'S'}, 0}, {0x300A0152, 0x0180871A, {'D', 'S'}, 0},
    {0x300A0153, 0x0180A11F, {'D', 'S'}, 0}, {0x300A0154, 0x0180C024, {'D', 'S'}, 0}, {0x300A0155, 0x0180E420, {'D', 'S'}, 0},
    {0x300A0180, 0x01810414, {'S', 'Q'}, 0}, {0x300A0182, 0x01811812, {'I', 'S'}, 0}, {0x300A0183, 0x01812A11, {'L', 'O'}, 0},
    {0x300A0184, 0x01813B19, {'L', 'O'}, 0}, {0x300A0190, 0x01815416, {'S', 'Q'}, 0}, {0x300A0192, 0x01816A12, {'C', 'S'}, 0},
    {0x300A0194, 0x01817C13, {'S', 'H'}, 0}, {0x300A0196, 0x01818F19, {'S', 'T'}, 0}, {0x300A0198, 0x0181A816, {'S', 'H'}, 0},
    {0x300A0199, 0x0181BE18, {'F', 'L'}, 0}, {0x300A019A, 0x0181D617, {'F', 'L'}, 0}, {0x300A01A0, 0x0181ED17, {'S', 'Q'}, 0},
    {0x300A01A2, 0x01820413, {'C', 'S'}, 0}, {0x300A01A4, 0x01821714, {'S', 'H'}, 0}, {0x300A01A6, 0x01822B1A, {'S', 'T'}, 0},
    {0x300A01A8, 0x01824517, {'S', 'H'}, 0}, {0x300A01B0, 0x01825C0E, {'C', 'S'}, 0}, {0x300A01B2, 0x01826A19, {'S', 'T'}, 0},
    {0x300A01B4, 0x01828313, {'S', 'Q'}, 0}, {0x300A01B6, 0x0182960F, {'C', 'S'}, 0}, {0x300A01B8, 0x0182A510, {'S', 'H'}, 0},
    {0x300A01BA, 0x0182B516, {'S', 'T'}, 0}, {0x300A01BC, 0x0182CB14, {'D', 'S'}, 0}, {0x300A01D0, 0x0182DF19, {'S', 'T'}, 0},
    {0x300A01D2, 0x0182F821, {'D', 'S'}, 0}, {0x300A01D4, 0x01831925, {'D', 'S'}, 0}, {0x300A01D6, 0x01833E20, {'D', 'S'}, 0},
    {0x300A0200, 0x01835E18, {'C', 'S'}, 0}, {0x300A0202, 0x01837613, {'C', 'S'}, 0}, {0x300A0206, 0x01838918, {'S', 'Q'}, 0},
    {0x300A0210, 0x0183A10E, {'S', 'Q'}, 0}, {0x300A0212, 0x0183AF0C, {'I', 'S'}, 0}, {0x300A0214, 0x0183BB0A, {'C', 'S'}, 0},
    {0x300A0216, 0x0183C512, {'L', 'O'}, 0}, {0x300A0218, 0x0183D714, {'D', 'S'}, 0}, {0x300A021A, 0x0183EB12, {'D', 'S'}, 0},
    {0x300A021B, 0x0183FD0D, {'S', 'H'}, 0}, {0x300A021C, 0x01840A11, {'L', 'O'}, 0}, {0x300A0222, 0x01841B23, {'D', 'S'}, 0},
    {0x300A0224, 0x01843E26, {'D', 'S'}, 0}, {0x300A0226, 0x01846411, {'L', 'O'}, 0}, {0x300A0228, 0x01847515, {'D', 'S'}, 0},
    {0x300A0229, 0x01848A13, {'C', 'S'}, 0}, {0x300A022A, 0x01849D15, {'D', 'S'}, 0}, {0x300A022B, 0x0184B20E, {'D', 'S'}, 0},
    {0x300A022C, 0x0184C01B, {'D', 'A'}, 0}, {0x300A022E, 0x0184DB1B, {'T', 'M'}, 0}, {0x300A0230, 0x0184F618, {'S', 'Q'}, 0},
    {0x300A0232, 0x01850E14, {'C', 'S'}, 0}, {0x300A0234, 0x01852216, {'I', 'S'}, 0}, {0x300A0236, 0x01853814, {'L', 'O'}, 0},
    {0x300A0238, 0x01854C1C, {'L', 'O'}, 0}, {0x300A0240, 0x0185680E, {'I', 'S'}, 0}, {0x300A0242, 0x0185760C, {'S', 'H'}, 0},
    {0x300A0244, 0x0185820C, {'L', 'O'}, 0}, {0x300A0250, 0x01858E16, {'D', 'S'}, 0}, {0x300A0260, 0x0185A41D, {'S', 'Q'}, 0},
    {0x300A0262, 0x0185C11B, {'I', 'S'}, 0}, {0x300A0263, 0x0185DC17, {'S', 'H'}, 0}, {0x300A0264, 0x0185F319, {'C', 'S'}, 0},
    {0x300A0266, 0x01860C19, {'L', 'O'}, 0}, {0x300A026A, 0x01862525, {'D', 'S'}, 0}, {0x300A026C, 0x01864A28, {'D', 'S'}, 0},
    {0x300A0271, 0x01867216, {'D', 'S'}, 0}, {0x300A0272, 0x01868812, {'D', 'S'}, 0}, {0x300A0273, 0x01869A14, {'S', 'H'}, 0},
    {0x300A0274, 0x0186AE19, {'D', 'S'}, 0}, {0x300A0280, 0x0186C70F, {'S', 'Q'}, 0}, {0x300A0282, 0x0186D60D, {'I', 'S'}, 0},
    {0x300A0284, 0x0186E30D, {'D', 'S'}, 0}, {0x300A0286, 0x0186F010, {'D', 'S'}, 0}, {0x300A0288, 0x01870012, {'C', 'S'}, 0},
    {0x300A028A, 0x0187120E, {'I', 'S'}, 0}, {0x300A028C, 0x01872017, {'D', 'S'}, 0}, {0x300A0290, 0x01873716, {'I', 'S'}, 0},
    {0x300A0291, 0x01874D12, {'S', 'H'}, 0}, {0x300A0292, 0x01875F14, {'C', 'S'}, 0}, {0x300A0294, 0x01877314, {'L', 'O'}, 0},
    {0x300A0296, 0x01878716, {'D', 'S'}, 0}, {0x300A0298, 0x01879D1C, {'L', 'O'}, 0}, {0x300A029C, 0x0187B924, {'D', 'S'}, 0},
    {0x300A029E, 0x0187DD27, {'D', 'S'}, 0}, {0x300A02A0, 0x01880418, {'D', 'S'}, 0}, {0x300A02A1, 0x01881C22, {'I', 'S'}, 0},
    {0x300A02A2, 0x01883E12, {'I', 'S'}, 0}, {0x300A02A4, 0x01885012, {'D', 'S'}, 0}, {0x300A02B0, 0x01886215, {'S', 'Q'}, 0},
    {0x300A02B2, 0x01887713, {'I', 'S'}, 0}, {0x300A02B3, 0x01888A0F, {'S', 'H'}, 0}, {0x300A02B4, 0x01889911, {'L', 'O'}, 0},
    {0x300A02B8, 0x0188AA1D, {'D', 'S'}, 0}, {0x300A02BA, 0x0188C720, {'D', 'S'}, 0}, {0x300A02C8, 0x0188E719, {'D', 'S'}, 0},
    {0x300A02D0, 0x0189001A, {'S', 'Q'}, 0}, {0x300A02D2, 0x01891A1C, {'D', 'S'}, 0}, {0x300A02D4, 0x01893616, {'D', 'S'}, 0},
    {0x300A02D6, 0x01894C14, {'D', 'S'}, 0}, {0x300A02E0, 0x01896015, {'C', 'S'}, 0}, {0x300A02E1, 0x0189751B, {'C', 'S'}, 0},
    {0x300A02E2, 0x0189901B, {'D', 'S'}, 0}, {0x300A02E3, 0x0189AB2C, {'F', 'L'}, 0}, {0x300A02E4, 0x0189D722, {'F', 'L'}, 0},
    {0x300A02E5, 0x0189F917, {'F', 'L'}, 0}, {0x300A02E6, 0x018A101F, {'F', 'L'}, 0}, {0x300A02E7, 0x018A2F25, {'F', 'L'}, 0},
    {0x300A02E8, 0x018A541E, {'F', 'L'}, 0}, {0x300A02EA, 0x018A721B, {'S', 'Q'}, 0}, {0x300A02EB, 0x018A8D16, {'L', 'T'}, 0},
    {0x300A0302, 0x018AA313, {'I', 'S'}, 0}, {0x300A0304, 0x018AB615, {'I', 'S'}, 0}, {0x300A0306, 0x018ACB14, {'S', 'S'}, 0},
    {0x300A0308, 0x018ADF08, {'C', 'S'}, 0}, {0x300A0309, 0x018AE715, {'C', 'S'}, 0}, {0x300A030A, 0x018AFC1A, {'F', 'L'}, 0},
    {0x300A030C, 0x018B160D, {'S', 'Q'}, 0}, {0x300A030D, 0x018B230D, {'F', 'L'}, 0}, {0x300A030F, 0x018B3007, {'S', 'H'}, 0},
    {0x300A0312, 0x018B3715, {'I', 'S'}, 0}, {0x300A0314, 0x018B4C14, {'S', 'Q'}, 0}, {0x300A0316, 0x018B6012, {'I', 'S'}, 0},
    {0x300A0318, 0x018B720E, {'S', 'H'}, 0}, {0x300A0320, 0x018B8010, {'C', 'S'}, 0}, {0x300A0322, 0x018B9017, {'L', 'O'}, 0},
    {0x300A0330, 0x018BA71F, {'I', 'S'}, 0}, {0x300A0332, 0x018BC61E, {'S', 'Q'}, 0}, {0x300A0334, 0x018BE41C, {'I', 'S'}, 0},
    {0x300A0336, 0x018C0018, {'S', 'H'}, 0}, {0x300A0338, 0x018C181A, {'C', 'S'}, 0}, {0x300A033A, 0x018C3221, {'L', 'O'}, 0},
    {0x300A033C, 0x018C532E, {'F', 'L'}, 0}, {0x300A0340, 0x018C8117, {'I', 'S'}, 0}, {0x300A0342, 0x018C9816, {'S', 'Q'}, 0},
    {0x300A0344, 0x018CAE14, {'I', 'S'}, 0}, {0x300A0346, 0x018CC210, {'S', 'H'}, 0}, {0x300A0348, 0x018CD212, {'C', 'S'}, 0},
    {0x300A034A, 0x018CE419, {'L', 'O'}, 0}, {0x300A034C, 0x018CFD17, {'S', 'H'}, 0}, {0x300A0350, 0x018D1412, {'C', 'S'}, 0},
    {0x300A0352, 0x018D2610, {'S', 'H'}, 0}, {0x300A0354, 0x018D361B, {'L', 'O'}, 0}, {0x300A0355, 0x018D5111, {'L', 'O'}, 0},
    {0x300A0356, 0x018D621B, {'F', 'L'}, 0}, {0x300A0358, 0x018D7D17, {'F', 'L'}, 0}, {0x300A035A, 0x018D940C, {'F', 'L'}, 0},
    {0x300A0360, 0x018DA01C, {'S', 'Q'}, 0}, {0x300A0362, 0x018DBC13, {'L', 'O'}, 0}, {0x300A0364, 0x018DCF1F, {'F', 'L'}, 0},
    {0x300A0366, 0x018DEE24, {'F', 'L'}, 0}, {0x300A0370, 0x018E1226, {'S', 'Q'}, 0}, {0x300A0372, 0x018E381D, {'L', 'O'}, 0},
    {0x300A0374, 0x018E5529, {'F', 'L'}, 0}, {0x300A0380, 0x018E7E1E, {'S', 'Q'}, 0}, {0x300A0382, 0x018E9C1E, {'F', 'L'}, 0},
    {0x300A0384, 0x018EBA1D, {'F', 'L'}, 0}, {0x300A0386, 0x018ED731, {'F', 'L'}, 0}, {0x300A0388, 0x018F0830, {'F', 'L'}, 0},
    {0x300A038A, 0x018F3821, {'F', 'L'}, 0}, {0x300A038F, 0x018F5912, {'F', 'L'}, 0}, {0x300A0390, 0x018F6B0E, {'S', 'H'}, 0},
    {0x300A0391, 0x018F7919, {'I', 'S'}, 0}, {0x300A0392, 0x018F9219, {'I', 'S'}, 0}, {0x300A0393, 0x018FAB11, {'C', 'S'}, 0},
    {0x300A0394, 0x018FBC13, {'F', 'L'}, 0}, {0x300A0395, 0x018FCF19, {'C', 'S'}, 0}, {0x300A0396, 0x018FE817, {'F', 'L'}, 0},
    {0x300A0398, 0x018FFF10, {'F', 'L'}, 0}, {0x300A0399, 0x01900F16, {'F', 'L'}, 0}, {0x300A039A, 0x01902511, {'I', 'S'}, 0},
    {0x300A03A0, 0x01903619, {'S', 'Q'}, 0}, {0x300A03A2, 0x01904F0F, {'S', 'Q'}, 0}, {0x300A03A4, 0x01905E1D, {'S', 'Q'}, 0},
    {0x300A03A6, 0x01907B10, {'S', 'Q'}, 0}, {0x300A03A8, 0x01908B17, {'S', 'Q'}, 0}, {0x300A03AA, 0x0190A210, {'S', 'Q'}, 0},
    {0x300A03AC, 0x0190B218, {'S', 'Q'}, 0}, {0x300A0401, 0x0190CA1C, {'S', 'Q'}, 0}, {0x300A0402, 0x0190E611, {'S', 'T'}, 0},
    {0x300A0410, 0x0190F71D, {'S', 'Q'}, 0}, {0x300A0412, 0x01911417, {'F', 'L'}, 0}, {0x300A0420, 0x01912B18, {'S', 'Q'}, 0},
    {0x300A0421, 0x01914312, {'S', 'H'}, 0}, {0x300A0422, 0x0191551B, {'S', 'T'}, 0}, {0x300A0423, 0x01917014, {'C', 'S'}, 0},
    {0x300A0424, 0x01918416, {'I', 'S'}, 0}, {0x300A0425, 0x01919A20, {'F', 'L'}, 0}, {0x300A0426, 0x0191BA23, {'D', 'S'}, 0},
    {0x300A0431, 0x0191DD1A, {'S', 'Q'}, 0}, {0x300A0432, 0x0191F717, {'C', 'S'}, 0}, {0x300A0433, 0x01920E11, {'F', 'L'}, 0},
    {0x300A0434, 0x01921F12, {'F', 'L'}, 0}, {0x300A0435, 0x01923112, {'F', 'L'}, 0}, {0x300A0436, 0x0192432A, {'F', 'L'}, 0},
    {0x300A0440, 0x01926D16, {'I', 'S'}, 0}, {0x300A0441, 0x01928311, {'S', 'Q'}, 0}, {0x300A0442, 0x01929412, {'D', 'S'}, 0},
    {0x300A0443, 0x0192A60F, {'U', 'S'}, 0}, {0x300A0450, 0x0192B51B, {'S', 'Q'}, 0}, {0x300A0451, 0x0192D019, {'C', 'S'}, 0},
    {0x300A0452, 0x0192E91B, {'C', 'S'}, 0}, {0x300A0453, 0x01930421, {'S', 'Q'}, 0}, {0x300A0501, 0x01932513, {'F', 'L'}, 0},
    {0x300A0502, 0x0193380B, {'F', 'L'}, 0}, {0x300A0503, 0x0193431F, {'F', 'L'}, 0}, {0x300A0504, 0x01936221, {'F', 'L'}, 0},
    {0x300A0505, 0x0193831B, {'S', 'Q'}, 0}, {0x300A0506, 0x01939E24, {'S', 'Q'}, 0}, {0x300A0507, 0x0193C21C, {'F', 'L'}, 0},
    {0x300A0508, 0x0193DE14, {'F', 'L'}, 0}, {0x300A0509, 0x0193F228, {'F', 'L'}, 0}, {0x300A0510, 0x01941A2A, {'F', 'L'}, 0},
    {0x300A0511, 0x01944420, {'C', 'S'}, 0}, {0x300A0512, 0x01946417, {'C', 'S'}, 0}, {0x300A0600, 0x01947B13, {'U', 'S'}, 0},
    {0x300A0601, 0x01948E1C, {'U', 'S'}, 0}, {0x300A0602, 0x0194AA1C, {'U', 'S'}, 0}, {0x300A0603, 0x0194C620, {'U', 'S'}, 0},
    {0x300A0604, 0x0194E617, {'U', 'S'}, 0}, {0x300A0605, 0x0194FD26, {'U', 'S'}, 0}, {0x300A0606, 0x01952316, {'U', 'S'}, 0},
    {0x300A0607, 0x01953915, {'U', 'S'}, 0}, {0x300A0608, 0x01954E1B, {'L', 'O'}, 0}, {0x300A0609, 0x01956919, {'U', 'I'}, 0},
    {0x300A060A, 0x0195821E, {'S', 'Q'}, 0}, {0x300A060B, 0x0195A020, {'U', 'S'}, 0}, {0x300A060C, 0x0195C02A, {'U', 'S'}, 0},
    {0x300A060D, 0x0195EA29, {'F', 'D'}, 0}, {0x300A060E, 0x01961326, {'U', 'S'}, 0}, {0x300A060F, 0x01963922, {'C', 'S'}, 0},
    {0x300A0610, 0x01965B1D, {'S', 'Q'}, 0}, {0x300A0611, 0x01967817, {'L', 'O'}, 0}, {0x300A0612, 0x01968F1D, {'F', 'D'}, 0},
    {0x300A0613, 0x0196AC17, {'F', 'D'}, 0}, {0x300A0614, 0x0196C323, {'S', 'Q'}, 0}, {0x300A0615, 0x0196E617, {'L', 'O'}, 0},
    {0x300A0616, 0x0196FD13, {'S', 'Q'}, 0}, {0x300A0617, 0x01971015, {'S', 'Q'}, 0}, {0x300A0618, 0x01972523, {'S', 'Q'}, 0},
    {0x300A0619, 0x01974820, {'L', 'O'}, 0}, {0x300A061A, 0x01976811, {'C', 'S'}, 0}, {0x300A061B, 0x01977919, {'C', 'S'}, 0},
    {0x300A061C, 0x01979212, {'S', 'Q'}, 0}, {0x300A061D, 0x0197A410, {'C', 'S'}, 0}, {0x300A061E, 0x0197B41D, {'F', 'D'}, 0},
    {0x300A061F, 0x0197D125, {'S', 'Q'}, 0}, {0x300A0620, 0x0197F61D, {'S', 'Q'}, 0}, {0x300A0621, 0x01981327, {'S', 'Q'}, 0},
    {0x300A0622, 0x01983A23, {'U', 'S'}, 0}, {0x300A0623, 0x01985D23, {'L', 'O'}, 0}, {0x300A0624, 0x01988024, {'F', 'D'}, 0},
    {0x300A0625, 0x0198A412, {'F', 'D'}, 0}, {0x300A0626, 0x0198B621, {'F', 'D'}, 0}, {0x300A0627, 0x0198D728, {'F', 'D'}, 0},
    {0x300A0628, 0x0198FF2C, {'F', 'D'}, 0}, {0x300A0629, 0x01992B16, {'S', 'Q'}, 0}, {0x300A062A, 0x01994113, {'L', 'O'}, 0},
    {0x300A062B, 0x01995420, {'S', 'Q'}, 0}, {0x300A062C, 0x0199740E, {'F', 'D'}, 0}, {0x300A062D, 0x01998227, {'S', 'Q'}, 0},
    {0x300A062E, 0x0199A912, {'F', 'D'}, 0}, {0x300A062F, 0x0199BB26, {'S', 'Q'}, 0}, {0x300A0630, 0x0199E11D, {'S', 'Q'}, 0},
    {0x300A0631, 0x0199FE1C, {'S', 'Q'}, 0}, {0x300A0632, 0x019A1A28, {'S', 'Q'}, 0}, {0x300A0634, 0x019A421E, {'F', 'D'}, 0},
    {0x300A0635, 0x019A6027, {'S', 'Q'}, 0}, {0x300A0636, 0x019A8719, {'U', 'S'}, 0}, {0x300A0637, 0x019AA014, {'C', 'S'}, 0},
    {0x300A0638, 0x019AB430, {'C', 'S'}, 0}, {0x300A0639, 0x019AE40C, {'C', 'S'}, 0}, {0x300A063A, 0x019AF025, {'S', 'Q'}, 0},
    {0x300A063B, 0x019B1523, {'S', 'Q'}, 0}, {0x300A063C, 0x019B3812, {'F', 'D'}, 0}, {0x300A063D, 0x019B4A0C, {'F', 'D'}, 0},
    {0x300A063E, 0x019B5618, {'S', 'Q'}, 0}, {0x300A063F, 0x019B6E19, {'S', 'Q'}, 0}, {0x300A0640, 0x019B871B, {'F', 'D'}, 0},
    {0x300A0641, 0x019BA21D, {'U', 'S'}, 0}, {0x300A0642, 0x019BBF24, {'F', 'D'}, 0}, {0x300A0643, 0x019BE322, {'F', 'D'}, 0},
    {0x300A0644, 0x019C0539, {'S', 'Q'}, 0}, {0x300A0645, 0x019C3E1C, {'F', 'D'}, 0}, {0x300A0646, 0x019C5A22, {'S', 'Q'}, 0},
    {0x300A0647, 0x019C7C25, {'S', 'Q'}, 0}, {0x300A0648, 0x019CA120, {'U', 'S'}, 0}, {0x300A0649, 0x019CC121, {'F', 'D'}, 0},
    {0x300A064A, 0x019CE220, {'F', 'D'}, 0}, {0x300A064B, 0x019D021A, {'F', 'D'}, 0}, {0x300A064C, 0x019D1C1F, {'S', 'Q'}, 0},
    {0x300A064D, 0x019D3B26, {'S', 'Q'}, 0}, {0x300A064E, 0x019D6122, {'C', 'S'}, 0}, {0x300A064F, 0x019D8327, {'C', 'S'}, 0},
    {0x300A0650, 0x019DAA17, {'U', 'I'}, 0}, {0x300A0651, 0x019DC117, {'S', 'Q'}, 0}, {0x300A0652, 0x019DD817, {'F', 'D'}, 0},
    {0x300A0653, 0x019DEF22, {'F', 'D'}, 0}, {0x300A0654, 0x019E1120, {'F', 'D'}, 0}, {0x300A0655, 0x019E3116, {'U', 'S'}, 0},
    {0x300A0656, 0x019E4723, {'S', 'Q'}, 0}, {0x300A0657, 0x019E6A24, {'U', 'S'}, 0}, {0x300A0658, 0x019E8E1E, {'S', 'Q'}, 0},
    {0x300A0659, 0x019EAC2D, {'S', 'Q'}, 0}, {0x300A065A, 0x019ED937, {'S', 'Q'}, 0}, {0x300A065B, 0x019F1027, {'S', 'Q'}, 0},
    {0x300A065C, 0x019F3729, {'C', 'S'}, 0}, {0x300A065D, 0x019F602D, {'S', 'Q'}, 0}, {0x300A065E, 0x019F8D10, {'U', 'S'}, 0},
    {0x300A065F, 0x019F9D29, {'U', 'S'}, 0}, {0x300A0660, 0x019FC62D, {'S', 'Q'}, 0}, {0x300A0661, 0x019FF329, {'U', 'S'}, 0},
    {0x300A0662, 0x01A01C1D, {'S', 'Q'}, 0}, {0x300A0663, 0x01A03919, {'C', 'S'}, 0}, {0x300A0664, 0x01A0521F, {'O', 'F'}, 0},
    {0x300A0665, 0x01A0711D, {'O', 'F'}, 0}, {0x300A0666, 0x01A08E1A, {'F', 'D'}, 0}, {0x300A0667, 0x01A0A827, {'S', 'Q'}, 0},
    {0x300A0668, 0x01A0CF18, {'S', 'Q'}, 0}, {0x300A0669, 0x01A0E72B, {'F', 'D'}, 0}, {0x300A066A, 0x01A11217, {'S', 'Q'}, 0},
    {0x300A066B, 0x01A1290D, {'O', 'F'}, 0}, {0x300A066C, 0x01A13610, {'C', 'S'}, 0}, {0x300A066D, 0x01A1461B, {'F', 'D'}, 0},
    {0x300A066E, 0x01A1611F, {'F', 'D'}, 0}, {0x300A066F, 0x01A18015, {'S', 'Q'}, 0}, {0x300A0670, 0x01A1951A, {'U', 'S'}, 0},
    {0x300A0671, 0x01A1AF22, {'S', 'Q'}, 0}, {0x300A0672, 0x01A1D11A, {'U', 'S'}, 0}, {0x300A0673, 0x01A1EB17, {'S', 'Q'}, 0},
    {0x300A0674, 0x01A2020F, {'U', 'S'}, 0}, {0x300A0675, 0x01A2111C, {'U', 'I'}, 0}, {0x300A0676, 0x01A22D24, {'S', 'T'}, 0},
    {0x300A0677, 0x01A2512A, {'S', 'Q'}, 0}, {0x300A0678, 0x01A27B23, {'S', 'Q'}, 0}, {0x300A0679, 0x01A29E19, {'F', 'D'}, 0},
    {0x300A067A, 0x01A2B70F, {'F', 'D'}, 0}, {0x300A067B, 0x01A2C61F, {'S', 'Q'}, 0}, {0x300A067C, 0x01A2E51C, {'S', 'H'}, 0},
    {0x300A067D, 0x01A30122, {'S', 'T'}, 0}, {0x300A067E, 0x01A3232A, {'S', 'Q'}, 0}, {0x300A067F, 0x01A34D19, {'S', 'Q'}, 0},
    {0x300A0680, 0x01A3660D, {'D', 'S'}, 0}, {0x300A0681, 0x01A37314, {'D', 'S'}, 0}, {0x300A0682, 0x01A38714, {'D', 'S'}, 0},
    {0x300A0683, 0x01A39B24, {'S', 'Q'}, 0}, {0x300A0684, 0x01A3BF16, {'S', 'Q'}, 0}, {0x300A0685, 0x01A3D520, {'U', 'S'}, 0},
    {0x300A0686, 0x01A3F51D, {'S', 'Q'}, 0}, {0x300A0687, 0x01A4121D, {'U', 'S'}, 0}, {0x300A0688, 0x01A42F20, {'F', 'D'}, 0},
    {0x300A0689, 0x01A44F15, {'S', 'Q'}, 0}, {0x300A068A, 0x01A46420, {'S', 'Q'}, 0}, {0x300A0700, 0x01A48413, {'U', 'I'}, 0},
    {0x300A0701, 0x01A49710, {'C', 'S'}, 0}, {0x300A0702, 0x01A4A720, {'S', 'Q'}, 0}, {0x300A0703, 0x01A4C723, {'S', 'Q'}, 0},
    {0x300A0704, 0x01A4EA1C, {'U', 'S'}, 0}, {0x300A0705, 0x01A50616, {'U', 'S'}, 0}, {0x300A0706, 0x01A51C23, {'C', 'S'}, 0},
    {0x300A0707, 0x01A53F13, {'C', 'S'}, 0}, {0x300A0708, 0x01A55221, {'C', 'S'}, 0}, {0x300A0709, 0x01A5731C, {'C', 'S'}, 0},
    {0x300A0714, 0x01A58F1C, {'C', 'S'}, 0}, {0x300A0715, 0x01A5AB28, {'S', 'Q'}, 0}, {0x300A0716, 0x01A5D32F, {'S', 'Q'}, 0},
    {0x300A0722, 0x01A6022C, {'S', 'Q'}, 0}, {0x300A0723, 0x01A62E1E, {'C', 'S'}, 0}, {0x300A0730, 0x01A64C1F, {'S', 'T'}, 0},
    {0x300A0731, 0x01A66B23, {'S', 'Q'}, 0}, {0x300A0732, 0x01A68E23, {'C', 'S'}, 0}, {0x300A0733, 0x01A6B12C, {'S', 'Q'}, 0},
    {0x300A0734, 0x01A6DD26, {'S', 'T'}, 0}, {0x300A0735, 0x01A70329, {'S', 'T'}, 0}, {0x300A0736, 0x01A72C23, {'D', 'T'}, 0},
    {0x300A073A, 0x01A74F1E, {'D', 'T'}, 0}, {0x300A073B, 0x01A76D26, {'U', 'S'}, 0}, {0x300A073E, 0x01A79316, {'S', 'Q'}, 0},
    {0x300A073F, 0x01A7A914, {'S', 'Q'}, 0}, {0x300A0740, 0x01A7BD11, {'S', 'Q'}, 0}, {0x300A0741, 0x01A7CE11, {'D', 'T'}, 0},
    {0x300A0742, 0x01A7DF14, {'S', 'T'}, 0}, {0x300A0743, 0x01A7F322, {'S', 'Q'}, 0}, {0x300A0744, 0x01A81515, {'S', 'Q'}, 0},
    {0x300A0745, 0x01A82A1F, {'S', 'Q'}, 0}, {0x300A0746, 0x01A8491F, {'S', 'Q'}, 0}, {0x300A0760, 0x01A86810, {'D', 'T'}, 0},
    {0x300A0761, 0x01A8782B, {'S', 'Q'}, 0}, {0x300A0762, 0x01A8A32C, {'S', 'Q'}, 0}, {0x300A0772, 0x01A8CF25, {'S', 'Q'}, 0},
    {0x300A0773, 0x01A8F42D, {'U', 'S'}, 0}, {0x300A0774, 0x01A92121, {'S', 'Q'}, 0}, {0x300A0780, 0x01A9422C, {'S', 'Q'}, 0},
    {0x300A0783, 0x01A96E1A, {'S', 'T'}, 0}, {0x300A0784, 0x01A9881E, {'S', 'Q'}, 0}, {0x300A0785, 0x01A9A623, {'U', 'I'}, 0},
    {0x300A0786, 0x01A9C913, {'U', 'S'}, 0}, {0x300A0787, 0x01A9DC18, {'S', 'Q'}, 0}, {0x300A0788, 0x01A9F41D, {'S', 'Q'}, 0},
    {0x300A0789, 0x01AA1126, {'S', 'Q'}, 0}, {0x300A078A, 0x01AA372D, {'S', 'Q'}, 0}, {0x300A078B, 0x01AA6428, {'S', 'Q'}, 0},
    {0x300A078C, 0x01AA8C23, {'S', 'Q'}, 0}, {0x300A078D, 0x01AAAF2D, {'S', 'Q'}, 0}, {0x300A078E, 0x01AADC38, {'L', 'T'}, 0},
    {0x300A078F, 0x01AB1429, {'S', 'Q'}, 0}, {0x300A0790, 0x01AB3D2C, {'S', 'Q'}, 0}, {0x300A0791, 0x01AB6930, {'S', 'Q'}, 0},
    {0x300A0792, 0x01AB992C, {'L', 'T'}, 0}, {0x300A0793, 0x01ABC535, {'S', 'Q'}, 0}, {0x300A0794, 0x01ABFA1C, {'L', 'T'}, 0},
    {0x300A0795, 0x01AC1629, {'U', 'S'}, 0}, {0x300A0796, 0x01AC3F24, {'U', 'S'}, 0}, {0x300A0797, 0x01AC6317, {'S', 'Q'}, 0},
    {0x300A0798, 0x01AC7A25, {'S', 'Q'}, 0}, {0x300A0799, 0x01AC9F19, {'S', 'Q'}, 0}, {0x300A079A, 0x01ACB81A, {'L', 'O'}, 0},
    {0x300A079B, 0x01ACD212, {'F', 'D'}, 0}, {0x300A079C, 0x01ACE422, {'S', 'Q'}, 0}, {0x300A079D, 0x01AD0629, {'S', 'Q'}, 0},
    {0x300A079E, 0x01AD2F1B, {'C', 'S'}, 0}, {0x300C0002, 0x01AD4A18, {'S', 'Q'}, 0}, {0x300C0004, 0x01AD6216, {'S', 'Q'}, 0},
    {0x300C0006, 0x01AD7814, {'I', 'S'}, 0}, {0x300C0007, 0x01AD8C1E, {'I', 'S'}, 0}, {0x300C0008, 0x01ADAA1D, {'D', 'S'}, 0},
    {0x300C0009, 0x01ADC71B, {'D', 'S'}, 0}, {0x300C000A, 0x01ADE228, {'S', 'Q'}, 0}, {0x300C000C, 0x01AE0A26, {'I', 'S'}, 0},
    {0x300C000E, 0x01AE3016, {'I', 'S'}, 0}, {0x300C0020, 0x01AE461F, {'S', 'Q'}, 0}, {0x300C0022, 0x01AE651D, {'I', 'S'}, 0},
    {0x300C0040, 0x01AE8223, {'S', 'Q'}, 0}, {0x300C0042, 0x01AEA520, {'S', 'Q'}, 0}, {0x300C0050, 0x01AEC51F, {'S', 'Q'}, 0},
    {0x300C0051, 0x01AEE41D, {'I', 'S'}, 0}, {0x300C0055, 0x01AF0125, {'S', 'Q'}, 0}, {0x300C0060, 0x01AF261E, {'S', 'Q'}, 0},
    {0x300C006A, 0x01AF441C, {'I', 'S'}, 0}, {0x300C0080, 0x01AF6016, {'S', 'Q'}, 0}, {0x300C00A0, 0x01AF761E, {'I', 'S'}, 0},
    {0x300C00B0, 0x01AF9417, {'S', 'Q'}, 0}, {0x300C00C0, 0x01AFAB15, {'I', 'S'}, 0}, {0x300C00D0, 0x01AFC01B, {'I', 'S'}, 0},
    {0x300C00E0, 0x01AFDB15, {'I', 'S'}, 0}, {0x300C00F0, 0x01AFF01B, {'I', 'S'}, 0}, {0x300C00F2, 0x01B00B1E, {'S', 'Q'}, 0},
    {0x300C00F4, 0x01B02920, {'I', 'S'}, 0}, {0x300C00F6, 0x01B0491F, {'I', 'S'}, 0}, {0x300C0100, 0x01B0681C, {'I', 'S'}, 0},
    {0x300C0102, 0x01B08426, {'I', 'S'}, 0}, {0x300C0104, 0x01B0AA1E, {'I', 'S'}, 0}, {0x300C0111, 0x01B0C817, {'S', 'Q'}, 0},
    {0x300C0112, 0x01B0DF11, {'C', 'S'}, 0}, {0x300C0113, 0x01B0F01C, {'L', 'O'}, 0}, {0x300C0114, 0x01B10C1C, {'S', 'Q'}, 0},
    {0x300C0115, 0x01B12815, {'F', 'L'}, 0}, {0x300C0116, 0x01B13D14, {'S', 'Q'}, 0}, {0x300C0117, 0x01B15111, {'U', 'S'}, 0},
    {0x300C0118, 0x01B1621B, {'U', 'S'}, 0}, {0x300C0119, 0x01B17D19, {'U', 'S'}, 0}, {0x300C0120, 0x01B19621, {'S', 'Q'}, 0},
    {0x300C0121, 0x01B1B71B, {'F', 'D'}, 0}, {0x300C0122, 0x01B1D21C, {'F', 'D'}, 0}, {0x300C0123, 0x01B1EE25, {'C', 'S'}, 0},
    {0x300C0124, 0x01B2131E, {'F', 'D'}, 0}, {0x300C0125, 0x01B23120, {'S', 'Q'}, 0}, {0x300C0126, 0x01B25112, {'C', 'S'}, 0},
    {0x300C0127, 0x01B2631A, {'D', 'T'}, 0}, {0x300C0128, 0x01B27D21, {'S', 'Q'}, 0}, {0x300E0002, 0x01B29E0E, {'C', 'S'}, 0},
    {0x300E0004, 0x01B2AC0A, {'D', 'A'}, 0}, {0x300E0005, 0x01B2B60A, {'T', 'M'}, 0}, {0x300E0008, 0x01B2C00C, {'P', 'N'}, 0},
    {0x30100001, 0x01B2CC21, {'S', 'Q'}, 0}, {0x30100002, 0x01B2ED1D, {'C', 'S'}, 0}, {0x30100003, 0x01B30A32, {'S', 'Q'}, 0},
    {0x30100004, 0x01B33C2A, {'S', 'Q'}, 0}, {0x30100005, 0x01B36629, {'L', 'O'}, 0}, {0x30100006, 0x01B38F13, {'U', 'I'}, 0},
    {0x30100007, 0x01B3A227, {'S', 'Q'}, 0}, {0x30100008, 0x01B3C923, {'S', 'Q'}, 0}, {0x30100009, 0x01B3EC33, {'S', 'Q'}, 0},
    {0x3010000A, 0x01B41F23, {'S', 'Q'}, 0}, {0x3010000B, 0x01B4421D, {'U', 'I'}, 0}, {0x3010000C, 0x01B45F25, {'U', 'T'}, 0},
    {0x3010000D, 0x01B48420, {'U', 'S'}, 0}, {0x3010000E, 0x01B4A41F, {'C', 'S'}, 0}, {0x3010000F, 0x01B4C326, {'S', 'T'}, 0},
    {0x30100010, 0x01B4E927, {'C', 'S'}, 0}, {0x30100011, 0x01B5102D, {'S', 'Q'}, 0}, {0x30100012, 0x01B53D38, {'S', 'Q'}, 0},
    {0x30100013, 0x01B5751E, {'U', 'I'}, 0}, {0x30100014, 0x01B59322, {'S', 'Q'}, 0}, {0x30100015, 0x01B5B519, {'U', 'I'}, 0},
    {0x30100016, 0x01B5CE2B, {'S', 'Q'}, 0}, {0x30100017, 0x01B5F91B, {'S', 'T'}, 0}, {0x30100018, 0x01B6141E, {'S', 'Q'}, 0},
    {0x30100019, 0x01B6321C, {'S', 'Q'}, 0}, {0x3010001A, 0x01B64E18, {'L', 'O'}, 0}, {0x3010001B, 0x01B66619, {'U', 'C'}, 0},
    {0x3010001C, 0x01B67F1D, {'C', 'S'}, 0}, {0x3010001D, 0x01B69C1F, {'L', 'T'}, 0}, {0x3010001E, 0x01B6BB21, {'L', 'O'}, 0},
    {0x3010001F, 0x01B6DC17, {'U', 'I'}, 0}, {0x30100020, 0x01B6F31F, {'U', 'S'}, 0}, {0x30100021, 0x01B71218, {'S', 'Q'}, 0},
    {0x30100022, 0x01B72A15, {'U', 'S'}, 0}, {0x30100023, 0x01B73F1E, {'S', 'Q'}, 0}, {0x30100024, 0x01B75D23, {'S', 'Q'}, 0},
    {0x30100025, 0x01B78018, {'S', 'Q'}, 0}, {0x30100026, 0x01B79822, {'S', 'Q'}, 0}, {0x30100027, 0x01B7BA1E, {'S', 'Q'}, 0},
    {0x30100028, 0x01B7D825, {'S', 'Q'}, 0}, {0x30100029, 0x01B7FD20, {'U', 'S'}, 0}, {0x3010002A, 0x01B81D1B, {'S', 'Q'}, 0},
    {0x3010002B, 0x01B83825, {'S', 'Q'}, 0}, {0x3010002C, 0x01B85D21, {'S', 'Q'}, 0}, {0x3010002D, 0x01B87E0B, {'L', 'O'}, 0},
    {0x3010002E, 0x01B88916, {'S', 'Q'}, 0}, {0x3010002F, 0x01B89F29, {'S', 'Q'}, 0}, {0x30100030, 0x01B8C828, {'S', 'Q'}, 0},
    {0x30100031, 0x01B8F016, {'U', 'I'}, 0}, {0x30100032, 0x01B90623, {'S', 'Q'}, 0}, {0x30100033, 0x01B92910, {'S', 'H'}, 0},
    {0x30100034, 0x01B93914, {'L', 'O'}, 0}, {0x30100035, 0x01B94D0B, {'S', 'H'}, 0}, {0x30100036, 0x01B9580A, {'L', 'O'}, 0},
    {0x30100037, 0x01B96211, {'S', 'T'}, 0}, {0x30100038, 0x01B9730F, {'L', 'O'}, 0}, {0x30100039, 0x01B9820B, {'U', 'S'}, 0},
    {0x3010003A, 0x01B98D15, {'U', 'S'}, 0}, {0x3010003B, 0x01B9A213, {'U', 'I'}, 0}, {0x3010003C, 0x01B9B513, {'U', 'S'}, 0},
    {0x3010003D, 0x01B9C818, {'U', 'S'}, 0}, {0x3010003E, 0x01B9E01A, {'U', 'S'}, 0}, {0x3010003F, 0x01B9FA1C, {'U', 'S'}, 0},
    {0x30100040, 0x01BA161F, {'U', 'S'}, 0}, {0x30100041, 0x01BA351D, {'U', 'S'}, 0}, {0x30100042, 0x01BA5223, {'U', 'S'}, 0},
    {0x30100043, 0x01BA751C, {'S', 'T'}, 0}, {0x30100044, 0x01BA9135, {'S', 'Q'}, 0}, {0x30100045, 0x01BAC622, {'C', 'S'}, 0},
    {0x30100046, 0x01BAE819, {'C', 'S'}, 0}, {0x30100047, 0x01BB0118, {'C', 'S'}, 0}, {0x30100048, 0x01BB1917, {'C', 'S'}, 0},
    {0x30100049, 0x01BB3022, {'S', 'Q'}, 0}, {0x3010004A, 0x01BB5227, {'S', 'Q'}, 0}, {0x3010004B, 0x01BB7920, {'S', 'Q'}, 0},
    {0x3010004C, 0x01BB9916, {'D', 'A'}, 0}, {0x3010004D, 0x01BBAF14, {'D', 'A'}, 0}, {0x3010004E, 0x01BBC320, {'S', 'Q'}, 0},
    {0x3010004F, 0x01BBE322, {'C', 'S'}, 0}, {0x30100050, 0x01BC051B, {'F', 'D'}, 0}, {0x30100051, 0x01BC201B, {'F', 'D'}, 0},
    {0x30100052, 0x01BC3B1A, {'U', 'I'}, 0}, {0x30100053, 0x01BC551B, {'U', 'I'}, 0}, {0x30100054, 0x01BC7013, {'L', 'O'}, 0},
    {0x30100055, 0x01BC8324, {'S', 'Q'}, 0}, {0x30100056, 0x01BCA718, {'L', 'O'}, 0}, {0x30100057, 0x01BCBF19, {'S', 'Q'}, 0},
    {0x30100058, 0x01BCD816, {'U', 'S'}, 0}, {0x30100059, 0x01BCEE15, {'C', 'S'}, 0}, {0x3010005A, 0x01BD031A, {'U', 'T'}, 0},
    {0x3010005B, 0x01BD1D16, {'S', 'Q'}, 0}, {0x3010005C, 0x01BD3314, {'S', 'T'}, 0}, {0x3010005D, 0x01BD4717, {'S', 'Q'}, 0},
    {0x3010005E, 0x01BD5E20, {'U', 'S'}, 0}, {0x3010005F, 0x01BD7E26, {'S', 'Q'}, 0}, {0x30100060, 0x01BDA41E, {'S', 'Q'}, 0},
    {0x30100061, 0x01BDC21D, {'U', 'T'}, 0}, {0x30100062, 0x01BDDF1F, {'S', 'Q'}, 0}, {0x30100063, 0x01BDFE22, {'C', 'S'}, 0},
    {0x30100064, 0x01BE2023, {'S', 'Q'}, 0}, {0x30100065, 0x01BE431F, {'S', 'Q'}, 0}, {0x30100066, 0x01BE6226, {'U', 'S'}, 0},
    {0x30100067, 0x01BE8824, {'S', 'Q'}, 0}, {0x30100068, 0x01BEAC22, {'C', 'S'}, 0}, {0x30100069, 0x01BECE20, {'S', 'Q'}, 0},
    {0x3010006A, 0x01BEEE28, {'S', 'Q'}, 0}, {0x3010006B, 0x01BF1616, {'S', 'Q'}, 0}, {0x3010006C, 0x01BF2C1B, {'S', 'Q'}, 0},
    {0x3010006D, 0x01BF4723, {'S', 'Q'}, 0}, {0x3010006E, 0x01BF6A16, {'U', 'I'}, 0}, {0x3010006F, 0x01BF8020, {'U', 'I'}, 0},
    {0x30100070, 0x01BFA024, {'S', 'Q'}, 0}, {0x30100071, 0x01BFC426, {'S', 'Q'}, 0}, {0x30100073, 0x01BFEA1F, {'C', 'S'}, 0},
    {0x30100074, 0x01C00919, {'F', 'D'}, 0}, {0x30100075, 0x01C0221A, {'C', 'S'}, 0}, {0x30100076, 0x01C03C20, {'S', 'Q'}, 0},
    {0x30100077, 0x01C05C0D, {'L', 'O'}, 0}, {0x30100078, 0x01C06919, {'S', 'Q'}, 0}, {0x30100079, 0x01C08217, {'S', 'Q'}, 0},
    {0x3010007A, 0x01C09917, {'U', 'T'}, 0}, {0x3010007B, 0x01C0B011, {'U', 'T'}, 0}, {0x3010007C, 0x01C0C119, {'I', 'S'}, 0},
    {0x3010007D, 0x01C0DA11, {'U', 'S'}, 0}, {0x3010007E, 0x01C0EB18, {'U', 'S'}, 0}, {0x3010007F, 0x01C10312, {'U', 'T'}, 0},
    {0x30100080, 0x01C11520, {'S', 'Q'}, 0}, {0x30100081, 0x01C13519, {'S', 'Q'}, 0}, {0x30100082, 0x01C14E21, {'S', 'Q'}, 0},
    {0x30100083, 0x01C16F27, {'C', 'S'}, 0}, {0x30100084, 0x01C1961C, {'F', 'D'}, 0}, {0x30100085, 0x01C1B219, {'T', 'M'}, 0},
    {0x30100086, 0x01C1CB16, {'L', 'T'}, 0}, {0x30100087, 0x01C1E11E, {'S', 'Q'}, 0}, {0x30100088, 0x01C1FF21, {'S', 'Q'}, 0},
    {0x30100089, 0x01C22021, {'S', 'Q'}, 0}, {0x30100090, 0x01C2411C, {'C', 'S'}, 0}, {0x30100091, 0x01C25D1E, {'S', 'Q'}, 0},
    {0x30100092, 0x01C27B15, {'U', 'L'}, 0}, {0x30100093, 0x01C2901C, {'F', 'D'}, 0}, {0x30100094, 0x01C2AC27, {'F', 'D'}, 0},
    {0x30100095, 0x01C2D328, {'F', 'D'}, 0}, {0x30100096, 0x01C2FB29, {'F', 'D'}, 0}, {0x30100097, 0x01C3241F, {'S', 'Q'}, 0},
    {0x30100098, 0x01C34323, {'S', 'Q'}, 0}, {0x30100099, 0x01C36620, {'F', 'D'}, 0}, {0x3010009A, 0x01C38629, {'F', 'D'}, 0},
    {0x40000010, 0x01C3AF11, {'L', 'T'}, 0}, {0x40004000, 0x01C3C014, {'L', 'T'}, 0}, {0x40080040, 0x01C3D411, {'S', 'H'}, 0},
    {0x40080042, 0x01C3E517, {'L', 'O'}, 0}, {0x40080050, 0x01C3FC28, {'S', 'Q'}, 0}, {0x400800FF, 0x01C42423, {'C', 'S'}, 0},
    {0x40080100, 0x01C44722, {'D', 'A'}, 0}, {0x40080101, 0x01C46922, {'T', 'M'}, 0}, {0x40080102, 0x01C48B1E, {'P', 'N'}, 0},
    {0x40080103, 0x01C4A920, {'L', 'O'}, 0}, {0x40080108, 0x01C4C927, {'D', 'A'}, 0}, {0x40080109, 0x01C4F027, {'T', 'M'}, 0},
    {0x4008010A, 0x01C51721, {'P', 'N'}, 0}, {0x4008010B, 0x01C5381A, {'S', 'T'}, 0}, {0x4008010C, 0x01C5521C, {'P', 'N'}, 0},
    {0x40080111, 0x01C56E26, {'S', 'Q'}, 0}, {0x40080112, 0x01C59422, {'D', 'A'}, 0}, {0x40080113, 0x01C5B622, {'T', 'M'}, 0},
    {0x40080114, 0x01C5D828, {'P', 'N'}, 0}, {0x40080115, 0x01C6002A, {'L', 'T'}, 0}, {0x40080117, 0x01C62A2B, {'S', 'Q'}, 0},
    {0x40080118, 0x01C65527, {'S', 'Q'}, 0}, {0x40080119, 0x01C67C18, {'P', 'N'}, 0}, {0x4008011A, 0x01C6941B, {'L', 'O'}, 0},
    {0x40080200, 0x01C6AF18, {'S', 'H'}, 0}, {0x40080202, 0x01C6C71E, {'L', 'O'}, 0}, {0x40080210, 0x01C6E51C, {'C', 'S'}, 0},
    {0x40080212, 0x01C7011E, {'C', 'S'}, 0}, {0x40080300, 0x01C71F13, {'S', 'T'}, 0}, {0x40084000, 0x01C73217, {'S', 'T'}, 0},
    {0x40100001, 0x01C74912, {'C', 'S'}, 0}, {0x40100002, 0x01C75B13, {'C', 'S'}, 0}, {0x40100004, 0x01C76E18, {'S', 'Q'}, 0},
    {0x40101001, 0x01C78616, {'S', 'Q'}, 0}, {0x40101004, 0x01C79C0D, {'F', 'L'}, 0}, {0x40101005, 0x01C7A910, {'F', 'L'}, 0},
    {0x40101006, 0x01C7B90F, {'O', 'B'}, 0}, {0x40101007, 0x01C7C80E, {'S', 'H'}, 0}, {0x40101008, 0x01C7D60A, {'C', 'S'}, 0},
    {0x40101009, 0x01C7E00C, {'C', 'S'}, 0}, {0x4010100A, 0x01C7EC14, {'S', 'Q'}, 0}, {0x40101010, 0x01C80017, {'U', 'S'}, 0},
    {0x40101011, 0x01C8170E, {'S', 'Q'}, 0}, {0x40101012, 0x01C8250E, {'C', 'S'}, 0}, {0x40101013, 0x01C83319, {'L', 'T'}, 0},
    {0x40101014, 0x01C84C14, {'C', 'S'}, 0}, {0x40101015, 0x01C86011, {'C', 'S'}, 0}, {0x40101016, 0x01C87118, {'F', 'L'}, 0},
    {0x40101017, 0x01C88904, {'F', 'L'}, 0}, {0x40101018, 0x01C88D07, {'F', 'L'}, 0}, {0x40101019, 0x01C8940A, {'F', 'L'}, 0},
    {0x4010101A, 0x01C89E0E, {'S', 'H'}, 0}, {0x4010101B, 0x01C8AC0C, {'F', 'L'}, 0}, {0x4010101C, 0x01C8B80B, {'F', 'L'}, 0},
    {0x4010101D, 0x01C8C30F, {'F', 'L'}, 0}, {0x4010101E, 0x01C8D21B, {'S', 'H'}, 0}, {0x4010101F, 0x01C8ED19, {'S', 'H'}, 0},
    {0x40101020, 0x01C9061A, {'C', 'S'}, 0}, {0x40101021, 0x01C9200B, {'C', 'S'}, 0}, {0x40101023, 0x01C92B0B, {'F', 'L'}, 0},
    {0x40101024, 0x01C93609, {'C', 'S'}, 0}, {0x40101025, 0x01C93F15, {'D', 'T'}, 0}, {0x40101026, 0x01C95413, {'D', 'T'}, 0},
    {0x40101027, 0x01C96707, {'C', 'S'}, 0}, {0x40101028, 0x01C96E19, {'C', 'S'}, 0}, {0x40101029, 0x01C98722, {'L', 'O'}, 0},
    {0x4010102A, 0x01C9A910, {'S', 'H'}, 0}, {0x4010102B, 0x01C9B911, {'D', 'T'}, 0}, {0x40101031, 0x01C9CA0D, {'C', 'S'}, 0},
    {0x40101033, 0x01C9D714, {'U', 'S'}, 0}, {0x40101034, 0x01C9EB14, {'U', 'S'}, 0}, {0x40101037, 0x01C9FF19, {'S', 'Q'}, 0},
    {0x40101038, 0x01CA1815, {'S', 'Q'}, 0}, {0x40101039, 0x01CA2D07, {'C', 'S'}, 0}, {0x4010103A, 0x01CA340C, {'C', 'S'}, 0},
    {0x40101041, 0x01CA4014, {'D', 'T'}, 0}, {0x40101042, 0x01CA5407, {'C', 'S'}, 0}, {0x40101043, 0x01CA5B07, {'F', 'L'}, 0},
    {0x40101044, 0x01CA6211, {'C', 'S'}, 0}, {0x40101045, 0x01CA731A, {'S', 'Q'}, 0}, {0x40101046, 0x01CA8D0B, {'C', 'S'}, 0},
    {0x40101047, 0x01CA9810, {'S', 'Q'}, 0}, {0x40101048, 0x01CAA808, {'C', 'S'}, 0}, {0x40101051, 0x01CAB00B, {'L', 'O'}, 0},
    {0x40101052, 0x01CABB0F, {'S', 'H'}, 0}, {0x40101053, 0x01CACA1D, {'L', 'O'}, 0}, {0x40101054, 0x01CAE707, {'S', 'H'}, 0},
    {0x40101055, 0x01CAEE19, {'S', 'H'}, 0}, {0x40101056, 0x01CB0712, {'C', 'S'}, 0}, {0x40101058, 0x01CB1909, {'S', 'H'}, 0},
    {0x40101059, 0x01CB221B, {'C', 'S'}, 0}, {0x40101060, 0x01CB3D11, {'F', 'L'}, 0}, {0x40101061, 0x01CB4E0E, {'F', 'L'}, 0},
    {0x40101062, 0x01CB5C0A, {'F', 'L'}, 0}, {0x40101064, 0x01CB661C, {'S', 'Q'}, 0}, {0x40101067, 0x01CB8217, {'C', 'S'}, 0},
    {0x40101068, 0x01CB9911, {'L', 'T'}, 0}, {0x40101069, 0x01CBAA13, {'F', 'L'}, 0}, {0x4010106C, 0x01CBBD17, {'O', 'B'}, 0},
    {0x4010106D, 0x01CBD41C, {'C', 'S'}, 0}, {0x4010106E, 0x01CBF025, {'C', 'S'}, 0}, {0x4010106F, 0x01CC1522, {'S', 'Q'}, 0},
    {0x40101070, 0x01CC370D, {'C', 'S'}, 0}, {0x40101071, 0x01CC4416, {'S', 'Q'}, 0}, {0x40101072, 0x01CC5A16, {'S', 'Q'}, 0},
    {0x40101073, 0x01CC700C, {'F', 'D'}, 0}, {0x40101075, 0x01CC7C18, {'D', 'S'}, 0}, {0x40101076, 0x01CC9415, {'S', 'Q'}, 0},
    {0x40101077, 0x01CCA91D, {'S', 'Q'}, 0}, {0x40101078, 0x01CCC616, {'S', 'T'}, 0}, {0x40101079, 0x01CCDC1F, {'S', 'Q'}, 0},
    {0x4010107A, 0x01CCFB17, {'F', 'L'}, 0}, {0x4010107B, 0x01CD1211, {'S', 'Q'}, 0}, {0x4010107C, 0x01CD231B, {'C', 'S'}, 0},
    {0x4010107D, 0x01CD3E21, {'S', 'Q'}, 0}, {0x4010107E, 0x01CD5F14, {'D', 'S'}, 0}, {0x4FFE0001, 0x01CD7315, {'S', 'Q'}, 0},
    {0x52009229, 0x01CD881E, {'S', 'Q'}, 0}, {0x52009230, 0x01CDA620, {'S', 'Q'}, 0}, {0x54000100, 0x01CDC610, {'S', 'Q'}, 0},
    {0x54000110, 0x01CDD613, {'O', 'W'}, 0}, {0x54000112, 0x01CDE913, {'O', 'W'}, 0}, {0x54001004, 0x01CDFC15, {'U', 'S'}, 0},
    {0x54001006, 0x01CE111C, {'C', 'S'}, 0}, {0x5400100A, 0x01CE2D14, {'O', 'W'}, 0}, {0x54001010, 0x01CE410C, {'O', 'W'}, 0},
    {0x56000010, 0x01CE4D1E, {'O', 'F'}, 0}, {0x56000020, 0x01CE6B10, {'O', 'F'}, 0}, {0x7FE00001, 0x01CE7B13, {'O', 'V'}, 0},
    {0x7FE00002, 0x01CE8E1A, {'O', 'V'}, 0}, {0x7FE00008, 0x01CEA80E, {'O', 'F'}, 0}, {0x7FE00009, 0x01CEB614, {'O', 'D'}, 0},
    {0x7FE00010, 0x01CECA09, {'O', 'W'}, 0}, {0x7FE00011, 0x01CED31D, {0, 0}, 0}, {0x7FE00020, 0x01CEF018, {'O', 'W'}, 0},
    {0x7FE00030, 0x01CF0818, {'O', 'W'}, 0}, {0x7FE00040, 0x01CF2018, {'O', 'W'}, 0}, {0xFFFAFFFA, 0x01CF3819, {'S', 'Q'}, 0},
    {0xFFFCFFFC, 0x01CF5116, {'O', 'B'}, 0}, {0xFFFEE000, 0x01CF6704, {0, 0}, 0}, {0xFFFEE00D, 0x01CF6B14, {0, 0}, 0},
    {0xFFFEE0DD, 0x01CF7F18, {0, 0}, 0}, {0x50000005, 0x01CF9717, {'U', 'S'}, 1}, {0x50000010, 0x01CFAE16, {'U', 'S'}, 1},
    {0x50000020, 0x01CFC412, {'C', 'S'}, 1}, {0x50000022, 0x01CFD618, {'L', 'O'}, 1}, {0x50000030, 0x01CFEE11, {'S', 'H'}, 1},
    {0x50000040, 0x01CFFF12, {'S', 'H'}, 1}, {0x50000103, 0x01D0111F, {'U', 'S'}, 1}, {0x50000104, 0x01D0301E, {'U', 'S'}, 1},
    {0x50000105, 0x01D04E1E, {'U', 'S'}, 1}, {0x50000106, 0x01D06C12, {'S', 'H'}, 1}, {0x50000110, 0x01D07E1B, {'U', 'S'}, 1},
    {0x50000112, 0x01D0991C, {'U', 'S'}, 1}, {0x50000114, 0x01D0B51B, {'U', 'S'}, 1}, {0x50001001, 0x01D0D01C, {'C', 'S'}, 1},
    {0x50002000, 0x01D0EC11, {'U', 'S'}, 1}, {0x50002002, 0x01D0FD19, {'U', 'S'}, 1}, {0x50002004, 0x01D11618, {'U', 'S'}, 1},
    {0x50002006, 0x01D12E17, {'U', 'L'}, 1}, {0x50002008, 0x01D14512, {'U', 'L'}, 1}, {0x5000200A, 0x01D15711, {'U', 'L'}, 1},
    {0x5000200C, 0x01D16817, {'O', 'W'}, 1}, {0x5000200E, 0x01D17F15, {'L', 'T'}, 1}, {0x50002500, 0x01D19412, {'L', 'O'}, 1},
    {0x50002600, 0x01D1A626, {'S', 'Q'}, 1}, {0x50002610, 0x01D1CC23, {'U', 'S'}, 1}, {0x50003000, 0x01D1EF11, {'O', 'W'}, 1},
    {0x60000010, 0x01D2000B, {'U', 'S'}, 1}, {0x60000011, 0x01D20B0E, {'U', 'S'}, 1}, {0x60000012, 0x01D21915, {'U', 'S'}, 1},
    {0x60000015, 0x01D22E17, {'I', 'S'}, 1}, {0x60000022, 0x01D24512, {'L', 'O'}, 1}, {0x60000040, 0x01D2570B, {'C', 'S'}, 1},
    {0x60000045, 0x01D2620E, {'L', 'O'}, 1}, {0x60000050, 0x01D2700D, {'S', 'S'}, 1}, {0x60000051, 0x01D27D10, {'U', 'S'}, 1},
    {0x60000052, 0x01D28D1A, {'U', 'S'}, 1}, {0x60000060, 0x01D2A71E, {'C', 'S'}, 1}, {0x60000061, 0x01D2C524, {'S', 'H'}, 1},
    {0x60000062, 0x01D2E91F, {'S', 'H'}, 1}, {0x60000063, 0x01D30825, {'C', 'S'}, 1}, {0x60000066, 0x01D32D26, {'A', 'T'}, 1},
    {0x60000068, 0x01D3531D, {'U', 'S'}, 1}, {0x60000069, 0x01D3701A, {'U', 'S'}, 1}, {0x60000100, 0x01D38A14, {'U', 'S'}, 1},
    {0x60000102, 0x01D39E12, {'U', 'S'}, 1}, {0x60000110, 0x01D3B015, {'C', 'S'}, 1}, {0x60000200, 0x01D3C517, {'U', 'S'}, 1},
    {0x60000800, 0x01D3DC18, {'C', 'S'}, 1}, {0x60000802, 0x01D3F41D, {'U', 'S'}, 1}, {0x60000803, 0x01D41120, {'A', 'T'}, 1},
    {0x60000804, 0x01D4311E, {'U', 'S'}, 1}, {0x60001001, 0x01D44F16, {'C', 'S'}, 1}, {0x60001100, 0x01D4651D, {'U', 'S'}, 1},
    {0x60001101, 0x01D4821C, {'U', 'S'}, 1}, {0x60001102, 0x01D49E1E, {'U', 'S'}, 1}, {0x60001103, 0x01D4BC1D, {'U', 'S'}, 1},
    {0x60001200, 0x01D4D914, {'U', 'S'}, 1}, {0x60001201, 0x01D4ED13, {'U', 'S'}, 1}, {0x60001202, 0x01D50015, {'U', 'S'}, 1},
    {0x60001203, 0x01D51514, {'U', 'S'}, 1}, {0x60001301, 0x01D52907, {'I', 'S'}, 1}, {0x60001302, 0x01D53007, {'D', 'S'}, 1},
    {0x60001303, 0x01D53714, {'D', 'S'}, 1}, {0x60001500, 0x01D54B0C, {'L', 'O'}, 1}, {0x60003000, 0x01D5570B, {'O', 'W'}, 1},
    {0x60004000, 0x01D56217, {'L', 'T'}, 1}, {0x7F000010, 0x01D57919, {'O', 'W'}, 1}, {0x7F000011, 0x01CED31D, {'U', 'S'}, 1},
    {0x7F000020, 0x01D59220, {'O', 'W'}, 1}, {0x7F000030, 0x01D5B220, {'O', 'W'}, 1}, {0x7F000040, 0x01D5D220, {'O', 'W'}, 1},
    {0x00203100, 0x01D5F216, {0, 0}, 2},
}};
// clang-format on

// Where the entries of each fold begin in kEntries, and after them its end.
constexpr std::array<std::size_t, kFolds.size() + 2> kFoldStarts = [] {
    std::array<std::size_t, kFolds.size() + 2> starts{};
    std::size_t k = 0;
    for (std::size_t fold = 0; fold <= kFolds.size(); ++fold) {
        starts[fold] = k;
        while (k < kEntries.size() && kEntries[k].fold == fold) ++k;
    }
    starts[kFolds.size() + 1] = kEntries.size();
    return starts;
}();

// The entry of a tag: its own, or else the one of a range that holds it; null for none.
const Entry* entryOf(std::uint16_t group, std::uint16_t element) {
    const std::uint32_t tag = static_cast<std::uint32_t>(group) << 16 | element;
    for (std::size_t fold = 0; fold <= kFolds.size(); ++fold) {
        const std::uint32_t key = fold == 0 ? tag : tag & kFolds[fold - 1];
        const Entry* const first = kEntries.data() + kFoldStarts[fold];
        const Entry* const last = kEntries.data() + kFoldStarts[fold + 1];
        const Entry* const it = std::lower_bound(
            first, last, key, [](const Entry& x, std::uint32_t k) { return x.tag < k; });
        if (it != last && it->tag == key) return it;
    }
    return nullptr;
}

} // namespace

std::string_view dictionaryName(std::uint16_t group, std::uint16_t element) {
    const Entry* e = entryOf(group, element);
    if (!e || e->name == 0) return {};
    return {kNames + (e->name >> 8), e->name & 0xFF};
}

std::string_view dictionaryVr(std::uint16_t group, std::uint16_t element) {
    const Entry* e = entryOf(group, element);
    if (e && e->vr[0] != 0) return {e->vr, 2};
    if (element == 0x0000) return "UL";                                        // a group length
    if (group % 2 == 1 && element >= 0x0010 && element <= 0x00FF) return "LO"; // a private creator
    return {};
}

} // namespace trelvo
