// JsonFieldsRecord<Self, Base>: implements a record interface's JSON reading
// and writing from Self's Fields() list (platform/json/JsonFields.h), so a
// stored record only lists its fields:
//
//   struct PeriodScore : JsonFieldsRecord<PeriodScore, IBundle> {
//       std::int64_t todayScore = 0;
//       static auto Fields() { return JsonFields{JsonField{"todayScore", &PeriodScore::todayScore}}; }
//       void Initialize() override;
//   };
#pragma once

#include "platform/json/Json.h"
#include "storage/IJsonRecord.h"

namespace brindo {

template <typename Self, typename Base = IJsonRecord>
class JsonFieldsRecord : public Base {
public:
    [[nodiscard]] nlohmann::ordered_json ToJson() const override
    {
        return Json::ToDocument(static_cast<const Self&>(*this));
    }
    bool FromJson(const nlohmann::ordered_json& json) override
    {
        JsonReadError error;
        return JsonCodec<Self>::Read(json, static_cast<Self&>(*this), error);
    }
};

} // namespace brindo
