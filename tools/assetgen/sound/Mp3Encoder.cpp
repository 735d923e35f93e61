/*
 * Turns a mono signal into a complete constant-bitrate MP3 in memory with LAME. Samples become
 * 16-bit values, go through the encoder in chunks, and the encoder is then flushed for the frames
 * it still holds. If setup or encoding a chunk fails, the result is an empty vector, which callers
 * must check for.
 */
#include "sound/Mp3Encoder.h"

#include <lame/lame.h>

#include <algorithm>
#include <cmath>

namespace sound {

std::vector<std::uint8_t> encodeMp3(const Signal& signal, int kbps) {
    std::vector<std::uint8_t> out;
    lame_global_flags* lame = lame_init();
    if (!lame) return out;
    lame_set_num_channels(lame, 1);
    lame_set_in_samplerate(lame, kSampleRate);
    lame_set_out_samplerate(lame, kSampleRate);
    lame_set_mode(lame, MONO);
    lame_set_brate(lame, kbps);
    lame_set_VBR(lame, vbr_off);
    lame_set_quality(lame, 7);
    lame_set_bWriteVbrTag(lame, 1);
    if (lame_init_params(lame) < 0) {
        lame_close(lame);
        return out;
    }

    std::vector<short> pcm(signal.size());
    for (size_t i = 0; i < signal.size(); ++i) {
        // Clamping first keeps loud samples from overflowing the short: 1.5 becomes 32767.
        pcm[i] = static_cast<short>(std::lround(std::clamp(signal[i], -1.f, 1.f) * 32767.f));
    }
    const size_t chunk = 8192;
    // LAME's worst case is 1.25 bytes per sample plus 7200, here 17440 bytes.
    std::vector<unsigned char> buffer(chunk * 5 / 4 + 7200);
    for (size_t at = 0; at < pcm.size(); at += chunk) {
        const int count = static_cast<int>(std::min(chunk, pcm.size() - at));
        const int written =
            lame_encode_buffer(lame, pcm.data() + at, nullptr, count, buffer.data(), static_cast<int>(buffer.size()));
        if (written < 0) {
            lame_close(lame);
            return {};
        }
        out.insert(out.end(), buffer.begin(), buffer.begin() + written);
    }
    const int flushed = lame_encode_flush(lame, buffer.data(), static_cast<int>(buffer.size()));
    if (flushed > 0) out.insert(out.end(), buffer.begin(), buffer.begin() + flushed);

    // The first frame was kept free for the info frame; fill it in now that the totals are known.
    const size_t tagSize = lame_get_lametag_frame(lame, buffer.data(), buffer.size());
    if (tagSize > 0 && tagSize <= out.size()) std::copy(buffer.begin(), buffer.begin() + tagSize, out.begin());
    lame_close(lame);
    return out;
}

}  // namespace sound
