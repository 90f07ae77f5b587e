#include "ollama/sse.h"

namespace ollama {

std::optional<std::string_view> SseLezer::regel(std::string_view regel) {
    if (wis_) {
        data_.clear();
        heeftData_ = wis_ = false;
    }
    if (regel.empty()) {
        if (!heeftData_) return std::nullopt;
        wis_ = true;
        return std::string_view(data_);
    }
    if (regel.front() == ':') return std::nullopt;
    auto dubbelepunt = regel.find(':');
    std::string_view veld = regel.substr(0, dubbelepunt), waarde;
    if (dubbelepunt != std::string_view::npos) {
        waarde = regel.substr(dubbelepunt + 1);
        if (!waarde.empty() && waarde.front() == ' ') waarde.remove_prefix(1);
    }
    if (veld != "data") return std::nullopt;
    if (data_.size() + 1 + waarde.size() > MAX_SSE_GEBEURTENIS) {
        teGroot_ = true;
        return std::nullopt;
    }
    if (heeftData_) data_ += '\n';
    data_ += waarde;
    heeftData_ = true;
    return std::nullopt;
}

std::optional<std::string_view> SseLezer::einde() {
    return regel({});
}

}  // namespace ollama
