/*
 * Opens a media file through the desktop input's own I/O context, with nested files and network
 * protocols refused, and decodes it packet by packet. pull reads one packet at a time. Audio is
 * decoded at once and turned by a resampler into interleaved 16-bit stereo at kOutputRate, while
 * video packets wait for decode_video. Decoded video frames are queued with their times in seconds
 * from the stream's start, and frames and packets taken off the queues go to spare lists to be
 * reused. open must succeed before pull, decode_video or seek, and seek flushes both decoders,
 * rebuilds the resampler and empties every queue.
 */
#include "peers/media/media_file.h"

#include <cmath>

extern "C" {
#include <libavcodec/avcodec.h>
#include <libavformat/avformat.h>
#include <libavutil/channel_layout.h>
#include <libavutil/mem.h>
#include <libswresample/swresample.h>
}

#include "peers/media/decoding_threads.h"

namespace media {
namespace {

// Gives libav's message for an error code, for the reasons open and open_decoder return.
std::string av_error(int code) {
  char text[AV_ERROR_MAX_STRING_SIZE] = {};
  av_strerror(code, text, sizeof text);
  return text;
}

// Rates and channels no audio file plays with: decoding a header's 1.25 GHz would freeze the
// player and fill its memory.
constexpr int kLowestSampleRate = 1000;
constexpr int kHighestSampleRate = 768000;
// Only the upper channel bound is checked: a layout reporting 0 channels passes, and
// make_resampler then treats it as one channel.
constexpr int kMostChannels = 8;
// The largest block libav may take at once: a 4K picture takes 32 MiB, while a few header bytes
// can make a decoder ask for gigabytes and clear them, holding the player for seconds.
constexpr std::size_t kLargestAllocation = 64u << 20;

// Both rate bounds are inclusive, so 1000 and 768000 pass and 999 fails. This runs when the audio
// decoder opens and again on every resampler rebuild, so a stream that switches to an out-of-range
// rate midway loses its resampler.
bool playable_audio(int sample_rate, int channels) {
  return sample_rate >= kLowestSampleRate && sample_rate <= kHighestSampleRate && channels <= kMostChannels;
}

// A missing timestamp counts as 0 seconds; otherwise the value is scaled by the time base, so
// 90000 in 1/90000 gives 1.0.
double seconds_of(int64_t value, AVRational base) {
  return value == AV_NOPTS_VALUE ? 0 : static_cast<double>(value) * av_q2d(base);
}

// Playlists and references inside a file (hls, concat, QuickTime references) would open other
// files straight on the host, around the desktop's drives: a media file here opens nothing else.
int refuse_other_files(AVFormatContext*, AVIOContext**, const char*, int, AVDictionary**) {
  // Every open request fails with EPERM, so the demuxer reads only from the pb context it was
  // given.
  return AVERROR(EPERM);
}

}  // namespace

// clear_queues first moves every queued frame and packet into the spare lists, so the two loops
// free each one. Each free call here also takes null, so a file that failed halfway through open
// is torn down the same way.
MediaFile::~MediaFile() {
  clear_queues();
  for (AVFrame*& spare : spare_frames_)
    av_frame_free(&spare);
  for (AVPacket*& spare : spare_packets_)
    av_packet_free(&spare);
  swr_free(&resampler_);
  av_channel_layout_uninit(&source_layout_);
  avcodec_free_context(&video_);
  avcodec_free_context(&audio_);
  avformat_close_input(&format_);
  av_packet_free(&packet_);
  av_frame_free(&decoded_);
}

// Steps run in order and stop at the first failure, returning its reason; whatever was allocated
// before that point is left for the destructor. av_max_alloc sets a process-wide cap in libav, and
// it is set before any header is parsed.
std::string MediaFile::open(const std::wstring& path) {
  file_error_ = input_.open(path);
  if (file_error_ != 0) return "cannot open the file (error " + std::to_string(file_error_) + ")";
  av_max_alloc(kLargestAllocation);
  format_ = avformat_alloc_context();
  packet_ = av_packet_alloc();
  decoded_ = av_frame_alloc();
  if (format_ == nullptr || packet_ == nullptr || decoded_ == nullptr) return "out of memory";
  // AVFMT_FLAG_CUSTOM_IO keeps avformat_close_input from closing pb, which stays with input_.
  format_->pb = input_.context();
  format_->flags |= AVFMT_FLAG_CUSTOM_IO;
  format_->io_open = refuse_other_files;
  // A session description or stream address inside a file would reach the network; no protocol
  // is allowed, so such files fail at once.
  AVDictionary* options = nullptr;
  av_dict_set(&options, "protocol_whitelist", "none", 0);
  // The URL is null because input comes only from pb. On failure avformat_open_input frees the
  // context and sets format_ to null.
  const int opened = avformat_open_input(&format_, nullptr, nullptr, &options);
  av_dict_free(&options);
  if (opened < 0) return "not a media file: " + av_error(opened);
  // Reads packets ahead to fill in stream parameters, such as sample rate and size, that the
  // header may lack.
  if (int code = avformat_find_stream_info(format_, nullptr); code < 0)
    return "cannot read the streams: " + av_error(code);
  video_stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_VIDEO, -1, -1, nullptr, 0);
  audio_stream_ = av_find_best_stream(format_, AVMEDIA_TYPE_AUDIO, -1, -1, nullptr, 0);
  // A cover image is flagged as an attached picture and dropped as video, so an audio file with
  // cover art plays as audio only.
  if (video_stream_ >= 0 && (format_->streams[video_stream_]->disposition & AV_DISPOSITION_ATTACHED_PIC) != 0)
    video_stream_ = -1;
  if (video_stream_ >= 0) {
    if (std::string why = open_decoder(video_stream_, video_); !why.empty()) return why;
  }
  if (audio_stream_ >= 0) {
    if (std::string why = open_decoder(audio_stream_, audio_); !why.empty()) return why;
    // The resampler is built for the shape the decoder reports at open; take_audio rebuilds it
    // when frames differ.
    if (!resample_from(audio_->ch_layout, audio_->sample_fmt, audio_->sample_rate))
      return "cannot convert the audio";
  }
  if (video_ == nullptr && audio_ == nullptr) return "no video or audio to play";
  // Both fields are in AV_TIME_BASE units (microseconds), so 90500000 gives 90.5 s. start_time_ is
  // later subtracted from every frame time, which makes the first frame's time about 0.
  if (format_->duration != AV_NOPTS_VALUE && format_->duration > 0)
    duration_ = static_cast<double>(format_->duration) / AV_TIME_BASE;
  if (format_->start_time != AV_NOPTS_VALUE)
    start_time_ = static_cast<double>(format_->start_time) / AV_TIME_BASE;
  return {};
}

// On failure, context may already hold an allocated codec context; it stays set so the destructor
// frees it.
std::string MediaFile::open_decoder(int stream, AVCodecContext*& context) {
  const AVCodecParameters* parameters = format_->streams[stream]->codecpar;
  const AVCodec* codec = avcodec_find_decoder(parameters->codec_id);
  if (codec == nullptr) return std::string("no decoder for ") + avcodec_get_name(parameters->codec_id);
  context = avcodec_alloc_context3(codec);
  if (context == nullptr) return "out of memory";
  avcodec_parameters_to_context(context, parameters);
  // Video decodes on libavcodec's own threads, which give the frames back in order, each a few
  // frames after its packet went in; sound needs no threads.
  context->thread_count = context->codec_type == AVMEDIA_TYPE_VIDEO ? video_decoding_threads() : 1;
  // Both kinds of threading are offered and the codec takes whichever it supports;
  // active_thread_type then tells decoding_threads what was taken.
  context->thread_type = FF_THREAD_FRAME | FF_THREAD_SLICE;
  // Lets the decoder read packet timestamps in the stream's own time base.
  context->pkt_timebase = format_->streams[stream]->time_base;
  if (int code = avcodec_open2(context, codec, nullptr); code < 0) return "cannot decode: " + av_error(code);
  // A zero or negative size at open is refused.
  if (context->codec_type == AVMEDIA_TYPE_VIDEO && (context->width <= 0 || context->height <= 0))
    return "the video has no size";
  // This is the same range check make_resampler applies. It is run here so that open reports this
  // specific reason rather than the generic conversion failure.
  if (context->codec_type == AVMEDIA_TYPE_AUDIO &&
      !playable_audio(context->sample_rate, context->ch_layout.nb_channels))
    return "the audio's sample rate or channels are out of range";
  return {};
}

int MediaFile::width() const {
  return video_ ? video_->width : 0;
}

int MediaFile::height() const {
  return video_ ? video_->height : 0;
}

int MediaFile::decoding_threads() const {
  if (video_ == nullptr) return 0;
  // active_thread_type is 0 when the codec took no threading, and 1 is reported then.
  return video_->active_thread_type != 0 ? video_->thread_count : 1;
}

// The new shape is stored before the rebuild. If copying the layout fails, this returns false
// before rebuilding and leaves the old resampler in place.
bool MediaFile::resample_from(const AVChannelLayout& layout, int format, int sample_rate) {
  av_channel_layout_uninit(&source_layout_);
  if (av_channel_layout_copy(&source_layout_, &layout) < 0) return false;
  source_format_ = format;
  source_rate_ = sample_rate;
  return make_resampler();
}

// take_audio rebuilds only on a mismatch, so a stream that keeps its shape reuses one resampler.
bool MediaFile::resamples(const AVFrame& frame) const {
  return frame.format == source_format_ && frame.sample_rate == source_rate_ &&
         av_channel_layout_compare(&frame.ch_layout, &source_layout_) == 0;
}

// The old resampler is always freed first, so on every false return resampler_ is null.
bool MediaFile::make_resampler() {
  swr_free(&resampler_);
  if (!playable_audio(source_rate_, source_layout_.nb_channels)) return false;
  AVChannelLayout stereo = AV_CHANNEL_LAYOUT_STEREO;
  AVChannelLayout source{};
  // A layout of unknown order, or with no channel count, gets the default layout for its count, at
  // least 1. An unspecified 6-channel source thus becomes the default 6-channel layout, so
  // swresample can map its channels to stereo.
  if (source_layout_.order == AV_CHANNEL_ORDER_UNSPEC || source_layout_.nb_channels == 0)
    av_channel_layout_default(&source, std::max(source_layout_.nb_channels, 1));
  else
    av_channel_layout_copy(&source, &source_layout_);
  // Speed is applied by declaring a different input rate. At 1.25, a 44100 Hz source is declared
  // as 55125 Hz, so each second of input comes out as 0.8 s at 48000 Hz with raised pitch. A
  // declared rate that rounds to 0 or below fails.
  const int source_rate = static_cast<int>(std::lround(source_rate_ * audio_speed_));
  const int code = swr_alloc_set_opts2(&resampler_, &stereo, AV_SAMPLE_FMT_S16, kOutputRate, &source,
                                       static_cast<AVSampleFormat>(source_format_), source_rate, 0, nullptr);
  av_channel_layout_uninit(&source);
  // Any failure, including a non-positive declared rate, frees whatever context was made and
  // returns false.
  if (code >= 0 && source_rate > 0 && swr_init(resampler_) >= 0) return true;
  swr_free(&resampler_);
  return false;
}

void MediaFile::set_audio_speed(double speed) {
  if (audio_ == nullptr || speed == audio_speed_) return;
  audio_speed_ = speed;
  // If the rebuild fails, audio_stream_ becomes -1, so pull stops decoding audio packets. The
  // decoder stays, so has_audio() remains true.
  if (!make_resampler()) audio_stream_ = -1;
}

// At the end, or on any read error, read_all_ is set and the audio decoder is drained with a null
// packet. That call still returns true, so the next call is the one that returns false. Packets of
// other streams are only released.
bool MediaFile::pull() {
  if (read_all_) return false;
  const int code = av_read_frame(format_, packet_);
  if (code < 0) {
    read_all_ = true;
    if (audio_) decode(audio_, nullptr);
    return true;
  }
  if (packet_->stream_index == video_stream_ && video_ != nullptr)
    keep_video_packet();
  else if (packet_->stream_index == audio_stream_ && audio_ != nullptr)
    decode(audio_, packet_);
  av_packet_unref(packet_);
  return true;
}

// A spare packet is reused when there is one. If allocation fails, the packet is dropped and pull
// releases it. av_packet_move_ref leaves packet_ blank, so pull's unref afterwards leaves the kept
// data intact.
void MediaFile::keep_video_packet() {
  AVPacket* kept = nullptr;
  if (spare_packets_.empty()) {
    kept = av_packet_alloc();
    if (kept == nullptr) return;
  } else {
    kept = spare_packets_.back();
    spare_packets_.pop_back();
  }
  av_packet_move_ref(kept, packet_);
  video_packets_.push_back(kept);
}

// Each call feeds at most one packet, which may yield zero or several frames, and the emptied
// packet goes back to the spares. Once everything is read and no packets wait, a single
// null-packet call drains the decoder; video_drained_ stops a second drain until the next seek.
bool MediaFile::decode_video() {
  if (!video_packets_.empty()) {
    AVPacket* next = video_packets_.front();
    video_packets_.pop_front();
    decode(video_, next);
    av_packet_unref(next);
    spare_packets_.push_back(next);
    return true;
  }
  if (!read_all_ || video_ == nullptr || video_drained_) return false;
  decode(video_, nullptr);
  video_drained_ = true;
  return true;
}

bool MediaFile::at_end() const {
  // Audio plays no part here, because pull drained its decoder when it set read_all_.
  return read_all_ && video_packets_.empty() && (video_ == nullptr || video_drained_);
}

// A failed send yields no frames, so a damaged packet is skipped. The loop receives until the
// decoder wants more input, has ended or fails. Each frame goes to video or audio depending on
// which context produced it, and decoded_ is emptied for the next one.
void MediaFile::decode(AVCodecContext* context, const AVPacket* packet) {
  if (avcodec_send_packet(context, packet) < 0) return;
  while (avcodec_receive_frame(context, decoded_) >= 0) {
    if (context == video_)
      take_video(decoded_);
    else
      take_audio(decoded_);
    av_frame_unref(decoded_);
  }
}

void MediaFile::take_video(AVFrame* frame) {
  const AVStream* stream = format_->streams[video_stream_];
  // A frame without a time of its own (the last ones a decoder gives back) follows the one before.
  double time = last_video_time_ + frame_seconds(frame);
  // The timestamp is in the stream's time base, so pts 3003 in 1/30000 with a start of 0.1 s gives
  // 0.1001 − 0.1 = 0.0001 s.
  if (frame->best_effort_timestamp != AV_NOPTS_VALUE)
    time = seconds_of(frame->best_effort_timestamp, stream->time_base) - start_time_;
  last_video_time_ = time;
  AVFrame* kept = nullptr;
  if (spare_frames_.empty()) {
    kept = av_frame_alloc();
    // If allocation fails, the frame is dropped; decode unrefs it afterwards.
    if (kept == nullptr) return;
  } else {
    kept = spare_frames_.back();
    spare_frames_.pop_back();
  }
  av_frame_move_ref(kept, frame);
  frames_.push_back({kept, time});
}

double MediaFile::frame_seconds(const AVFrame* frame) const {
  const AVStream* stream = format_->streams[video_stream_];
  if (frame->pkt_duration > 0) return seconds_of(frame->pkt_duration, stream->time_base);
  const AVRational rate = stream->avg_frame_rate.num > 0 ? stream->avg_frame_rate : stream->r_frame_rate;
  return rate.num > 0 ? av_q2d(av_inv_q(rate)) : 0.04;
}

void MediaFile::take_audio(AVFrame* frame) {
  // A stream may change its channels, rate or sample format midway: the resampler follows, and
  // frames no player could play are dropped.
  if (!resamples(*frame)) resample_from(frame->ch_layout, frame->format, frame->sample_rate);
  // A failed rebuild leaves resampler_ null. The stored shape already matches later frames of that
  // shape, so they are dropped too until the shape changes.
  if (resampler_ == nullptr) return;
  // This is an upper bound for this input plus anything buffered, so converted_ has room for the
  // whole conversion.
  const int room = swr_get_out_samples(resampler_, frame->nb_samples);
  if (room <= 0) return;
  // Sized in int16 values, two per sample. Interleaved S16 is a single plane, so one output
  // pointer is enough.
  converted_.resize(static_cast<std::size_t>(room) * kOutputChannels);
  auto* out = reinterpret_cast<uint8_t*>(converted_.data());
  const int made = swr_convert(resampler_, &out, room, const_cast<const uint8_t**>(frame->extended_data),
                               frame->nb_samples);
  if (made <= 0) return;
  // Only the samples actually made are appended: 960 made gives 1920 int16 values.
  samples_.insert(samples_.end(), converted_.begin(), converted_.begin() + made * kOutputChannels);
}

// Does nothing on an empty queue. The frame's data is released, but the AVFrame itself is kept as
// a spare.
void MediaFile::drop_front_frame() {
  if (frames_.empty()) return;
  av_frame_unref(frames_.front().frame);
  spare_frames_.push_back(frames_.front().frame);
  frames_.pop_front();
}

void MediaFile::clear_queues() {
  while (!frames_.empty())
    drop_front_frame();
  for (AVPacket* waiting : video_packets_) {
    av_packet_unref(waiting);
    spare_packets_.push_back(waiting);
  }
  video_packets_.clear();
  samples_.clear();
}

// The seek uses the default stream (-1) and a target in AV_TIME_BASE units, adding back the
// start_time_ that frame times subtracted: 12.5 s with a 0.1 s start gives 12600000. Negative
// times clamp to 0. Because the seek goes backward to a key frame, frames before the asked time
// may come first.
void MediaFile::seek(double seconds) {
  const auto target = static_cast<int64_t>((std::max(seconds, 0.0) + start_time_) * AV_TIME_BASE);
  av_seek_frame(format_, -1, target, AVSEEK_FLAG_BACKWARD);
  if (video_) avcodec_flush_buffers(video_);
  if (audio_) avcodec_flush_buffers(audio_);
  // The rebuild discards samples the resampler still held from before the seek.
  if (resampler_) make_resampler();
  clear_queues();
  read_all_ = video_drained_ = false;
  // last_video_time_ is set to the asked time, not the key frame's time. It only matters for
  // frames that carry no timestamp.
  last_video_time_ = seconds;
}

}  // namespace media
